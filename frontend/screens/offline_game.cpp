/*
 * Runs one opened layout as a screen. Initialize builds the graphics from the factory, then loads
 * these in order, drawing a loading frame and handling one window event between steps: the loading
 * screen's pictures, the editor groups, the machine file, the ROM folders, the core, the layout
 * data, the game logic, the editor art and the layout pictures. Progress and the loading stage
 * live in game_->loading and only move forward. Frame steps the emulation, polls the core's
 * outputs and hands this frame's input to the logic, and Render draws through the graphics object.
 * Shutdown releases the parts in dependency order and also runs from the destructor.
 */
#include "frontend/screens/offline_game.h"

#include <tuple>
#include <utility>

#include "frontend/editor/editor_setup.h"
#include "frontend/engine/input.h"
#include "frontend/game/layout_files.h"
#include "frontend/game/layout_images.h"
#include "frontend/game/layout_picture.h"
#include "frontend/game/loading_screen_layout.h"
#include "frontend/game/machine_file.h"
#include "frontend/game/rom_locator.h"
#include "frontend/pictures/spare_bitmaps.h"
#include "frontend/screens/gfx_management.h"
#include "frontend/screens/screen_state.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

// Editor controls, editor bitmaps and pop-up pictures are read from this folder, while layout
// pictures come from coreFolder_.
constexpr const char* kMenuImageFolder = "../Components/Menu/General/";

// The loaders' failure texts by the kind of object.
const char* FailureText(ControlKind kind)
{
    // Image and every other kind not listed share the generic text, and the caller appends the
    // picture name.
    switch (kind) {
        case ControlKind::Button:
            return "Could not initialise Menu Button: ";
        case ControlKind::Field:
            return "Could not initialise Menu Text Box: ";
        default:
            return "Could not initialise object: ";
    }
}

// The keyboard and mouse of this frame as the logic reads them; all up without an input object.
InputSnapshot SnapshotOf(const Input* input)
{
    // The array is static and zeroed so keys is never null, and with no input object the logic
    // sees every key up.
    static const uint8_t kNoKeys[256] = {};
    InputSnapshot snapshot;
    snapshot.keys = kNoKeys;
    if (input == nullptr) return snapshot;
    snapshot.keys = input->keys;
    snapshot.mouseX = input->mouseX;
    snapshot.mouseY = input->mouseY;
    // Button 0 is read as left and button 1 as right, and any nonzero state counts as down.
    snapshot.leftDown = input->mouseState.buttons[0] != 0;
    snapshot.rightDown = input->mouseState.buttons[1] != 0;
    return snapshot;
}

std::string MenuImagePath(GameScreenImage image)
{
    return std::string(kMenuImageFolder) + GameScreenImageOf(image).name;
}

const char* OrNull(const std::string& path)
{
    // An empty path becomes nullptr, which is how absent ROM parts reach the core's loaders.
    return path.empty() ? nullptr : path.c_str();
}

}  // namespace

// editorControls_ is built from editor_->controls, which works only because editor_ is declared,
// and so constructed, before editorControls_.
OfflineGameClass::OfflineGameClass(const ScreenContext& context, GameScreenGraphicsFactory makeGraphics,
                                   std::string folder, std::string file, uint8_t fullscreen,
                                   CoreModuleOpener openCore)
    : context_(context),
      makeGraphics_(std::move(makeGraphics)),
      openCore_(std::move(openCore)),
      game_(std::make_unique<GameState>()),
      editor_(std::make_unique<EditorState>()),
      editorControls_(ListEditorControls(editor_->controls)),
      coreFolder_(std::move(folder)),
      coreFileName_(std::move(file))
{
    game_->fullscreen = fullscreen;
    // No window exists yet, so this message box has no owner, and the screen is still constructed
    // after a scaling failure.
    if (!LoadConfigScaling(game_->records.scaling))
        platform::ShowMessageBox(nullptr, "Error", kMachineFileMessage);
}

OfflineGameClass::~OfflineGameClass()
{
    // Shutdown checks tech_ and graphics_ before using them, so it also runs after an Initialize
    // that stopped early or never ran.
    Shutdown();
}

bool OfflineGameClass::Initialize(platform::Window* window, float screenWidth, float screenHeight)
{
    window_ = window;
    // The image pool is bound to the window before any picture is measured through it.
    imageSlots_.SetOwner(window);
    game_->screenWidth = screenWidth;
    game_->screenHeight = screenHeight;
    // Every object drawn from here on goes through graphics_, which works over the game_ and
    // editor_ made in the constructor.
    graphics_ = makeGraphics_(*game_, *editor_);
    LoadingProgress& loading = game_->loading;

    // Without its stage line the loading screen still shows its pictures and bar; the font has said why.
    (void)graphics_->InitializeLoadingText();
    // LoadLayoutBitmap draws no frame for these two pictures because layoutBitmapsLoaded is still
    // below 2, so the first frame is the explicit one at progress 0.
    LoadLayoutBitmap(layout_image::kLoadBack, PictureName(LayoutPicture::LoadBack));
    LoadLayoutBitmap(layout_image::kLoadBar, PictureName(LayoutPicture::LoadBar));
    graphics_->DrawLoadingFrame(0);
    // A Quit taken here only sets closeRequested_, and the program ends after loading.
    HandleOneWindowEvent();

    CreateEditorGroups();
    // The stage is set before each phase so that the frames drawn during it show that phase.
    loading.stage = loading_stage::kMachineFile;
    LoadingStep();

    // A failed machine file is reported, but loading goes on with what game_->machine holds.
    if (!LoadMachineFile(coreFolder_ + coreFileName_, game_->machine)) Report(kMachineFileMessage);
    // The machine file and the ROM search count five steps each, so for example progress 12
    // becomes 17.
    loading.progress += 5;
    DrawLoadingFrame();
    loading.stage = loading_stage::kRomFolders;

    // A message from the search is reported without stopping the load.
    const RomSearchResult search = LocateRoms(game_->machine);
    romFolderCount_ = search.folderCount;
    if (search.message) Report(search.message);
    loading.progress += 5;
    DrawLoadingFrame();
    loading.stage = loading_stage::kTechClass;

    // tech_ is created here with the opener given to the constructor, and it exists from this
    // point even if the core then fails.
    tech_ = std::make_unique<TechClass>(openCore_);
    loading.stage = loading_stage::kRoms;
    LoadingStep();

    // If the core or a named sound ROM fails, the rest is skipped: logic_ stays null, ramLoaded_
    // stays false so Shutdown saves no RAM, and Initialize returns false.
    const bool opened = LoadCore();
    if (opened) {
        LoadingStep();
        loading.stage = loading_stage::kLayoutData;
        LayoutLoadHooks hooks;
        hooks.step = [this] { LoadingStep(); };
        hooks.setCoinCode = [this](int item, uint8_t code) {
            // A coin code whose item index lies outside 0 to kCoinPopUpItems-1 is dropped.
            if (item >= 0 && item < kCoinPopUpItems) game_->coinsPopUp.coinCodes[item] = code;
        };
        const LayoutFileResult data =
            LoadLayoutData(coreFolder_, game_->machine.coreType, screenHeight, game_->records, *tech_, hooks);
        // This is set before the result is checked, so Shutdown saves RAM whenever the layout data
        // loader has run, even when it reported a failure.
        ramLoaded_ = true;
        if (!data.Ok()) Report(data.Message());

        // Both callbacks capture this: one rebuilds the LampsOn picture of a layer from its file,
        // the other asks for the main menu. Shutdown resets logic_ first so that neither callback
        // outlives what it uses.
        logic_ = std::make_unique<GameScreenLogic>(
            *game_, *editor_, *tech_, imageSlots_, coreFolder_, window_,
            [this](int layer) {
                ReloadLayoutBitmap(LayoutImageIndex(PictureName(LayoutPicture::LampsOn, layer)));
            },
            *graphics_, [this] { LeaveToMainMenu(); });
        loading.stage = loading_stage::kEditor;
        InitializeEditor();
        loading.stage = loading_stage::kLampsOff;
        LoadLayoutGraphics();
        // The large pixel buffers the pictures were decoded in are not needed while the layout runs.
        ReleaseSpareBitmaps();
        loading.stage = loading_stage::kStarting;
    }
    // A close asked for while loading ends the program now that loading is over.
    if (closeRequested_ && context_.gfx) context_.gfx->EndProgram();
    return opened;
}

bool OfflineGameClass::LoadCore()
{
    const MachineInfo& machine = game_->machine;
    // These are the four program ROM paths of board one, and empty entries are passed as null.
    const std::array<std::string, 4> program = BoardOneRomPaths(machine, kProgramRom);
    tech_->Load(window_, machine.coreType, OrNull(program[0]), OrNull(program[1]), OrNull(program[2]),
                OrNull(program[3]), machine.flash);
    LoadingStep();
    if (tech_->IsLoaded()) {
        // The core keeps both names while it is loaded.
        tech_->SetCFileName(coreFileName_.c_str());
        tech_->SetCFolder(coreFolder_.c_str());
    }
    // With all four sound paths empty, true is returned without checking IsLoaded; otherwise the
    // core must be loaded, LoadSoundROM must be bound and its call must return nonzero.
    const std::array<std::string, 4> sound = BoardOneRomPaths(machine, kSoundRom);
    bool anySound = false;
    for (const std::string& path : sound) anySound = anySound || !path.empty();
    if (!anySound) return true;
    return tech_->IsLoaded() && tech_->LoadSoundROM.IsBound() &&
           tech_->LoadSoundROM(OrNull(sound[0]), OrNull(sound[1]), OrNull(sound[2]), OrNull(sound[3])) != 0;
}

void OfflineGameClass::CreateEditorGroups()
{
    // Groups are numbered from 1 to kEditorGroups inclusive, and each adds one loading step.
    for (int group = 1; group <= kEditorGroups; ++group) {
        graphics_->CreateEditorGroup(group);
        LoadingStep();
    }
}

void OfflineGameClass::InitializeEditor()
{
    SetUpEditor(*game_, *editor_);
    const int panelBackground = static_cast<int>(EditorBitmap::PanelBackground);
    // Bitmaps up to and including PanelBackground load before the pop-up menus, and the rest load
    // after them.
    for (int bitmap = 0; bitmap <= panelBackground; ++bitmap) LoadEditorBitmap(bitmap);
    // A pop-up failure returns at once, so no later bitmap, control or outline is made.
    if (!graphics_->InitializeCoinsPopUp(MenuImagePath(kCoinsPopUpImage))) {
        Report("Could not initialize the Coins Pop Up Menu object.");
        return;
    }
    if (!graphics_->InitializeLampsPopUp(MenuImagePath(kLampsPopUpImages[0]),
                                         MenuImagePath(kLampsPopUpImages[1]))) {
        Report("Could not initialize the Lamps Pop Up Menu object.");
        return;
    }
    for (int bitmap = panelBackground + 1; bitmap < static_cast<int>(EditorBitmap::Count); ++bitmap)
        LoadEditorBitmap(bitmap);
    const int count = static_cast<int>(editorControls_.size());
    // Controls are made in two passes: every non-outline control first, then the outlines, which
    // are initialised by index with no picture.
    for (int index = 0; index < count; ++index)
        if (editorControls_[index].look.kind != ControlKind::Outline) LoadEditorControl(index);
    for (int index = 0; index < count; ++index) {
        const EditorControl& control = editorControls_[index];
        if (control.look.kind != ControlKind::Outline || graphics_->InitializeOutline(index)) continue;
        // A failed outline is named by whether its state is editor_->controls.reelImportFrame, and
        // any other outline gets the images text. The first failure ends the pass.
        Report(control.state == &editor_->controls.reelImportFrame
                   ? "Could not initialize the Reels Import Frame object."
                   : "Could not initialize the Reels Import Images object.");
        return;
    }
}

void OfflineGameClass::LoadLayoutGraphics()
{
    // One frame is drawn at the current progress, and each picture below then adds its own step.
    DrawLoadingFrame();
    for (int image = 0; image < kLayoutImageCount; ++image) {
        // Only the first kLayoutImagesWithOwnStage pictures get a stage each, kLampsOn0 plus their
        // index, and later pictures keep the last of those stages.
        if (image < kLayoutImagesWithOwnStage) game_->loading.stage = loading_stage::kLampsOn0 + image;
        LoadLayoutBitmap(image, LayoutImageName(image));
    }
    // A failure of the frame or the crosshair returns early and skips the meters, while a meters
    // failure is only reported.
    if (!graphics_->InitializeLampsFrame()) {
        Report("Could not initialize the Lamps Frame object.");
        return;
    }
    if (!graphics_->InitializeLampsCrosshair()) {
        Report("Could not initialize the Lamps Crosshair object.");
        return;
    }
    const std::string path = coreFolder_ + PictureName(LayoutPicture::MeterNumbers);
    float width = 0, height = 0;
    // The meters need the measured size of the numbers picture, so InitializeMeters is skipped
    // when Probe fails.
    if (!Probe(path, width, height) || !graphics_->InitializeMeters(path, width, height))
        Report("Could not initialize the Meters object.");
}

void OfflineGameClass::LoadEditorControl(int index)
{
    const EditorControl& control = editorControls_[index];
    const char* name = GameScreenImageOf(control.look.image).name;
    const std::string path = std::string(kMenuImageFolder) + name;
    float width = 0, height = 0;
    // The loading step is taken even when the control fails, so progress counts attempts.
    if (!ProbeEditorArt(path, width, height) ||
        !graphics_->InitializeEditorControl(index, path, width, height))
        Report(FailureText(control.look.kind) + std::string(name));
    LoadingStep();
}

void OfflineGameClass::LoadEditorBitmap(int bitmap)
{
    const char* name = GameScreenImageOf(kEditorBitmapImages[bitmap]).name;
    const std::string path = std::string(kMenuImageFolder) + name;
    float width = 0, height = 0;
    if (!ProbeEditorArt(path, width, height) ||
        !graphics_->InitializeEditorBitmap(bitmap, path, width, height))
        Report(FailureText(ControlKind::Image) + std::string(name));
    LoadingStep();
}

void OfflineGameClass::MakeLayoutBitmap(int image, const std::string& name, bool again)
{
    const std::string path = coreFolder_ + name;
    float width = 0, height = 0;
    // Probe runs first, so no graphics call is made for a picture that cannot be measured. `again`
    // picks the reload, which keeps the old picture, over a first initialisation.
    const bool made =
        Probe(path, width, height) && (again ? graphics_->ReloadLayoutImage(image, path, width, height)
                                             : graphics_->InitializeLayoutImage(image, path, width, height));
    if (!made) Report(FailureText(ControlKind::Image) + name);
}

void OfflineGameClass::ReloadLayoutBitmap(int image)
{
    // An index outside 0 to kLayoutImageCount-1 is ignored.
    if (image >= 0 && image < kLayoutImageCount) MakeLayoutBitmap(image, LayoutImageName(image), true);
}

void OfflineGameClass::LoadLayoutBitmap(int image, const std::string& name)
{
    MakeLayoutBitmap(image, name);
    LoadingProgress& loading = game_->loading;
    // The loading screen's own two pictures come first and cannot draw a frame yet.
    if (loading.layoutBitmapsLoaded >= 2) DrawLoadingFrame();
    ++loading.layoutBitmapsLoaded;
    // Each layout picture adds one step of progress whether it loaded or not.
    ++loading.progress;
}

bool OfflineGameClass::Probe(const std::string& path, float& width, float& height)
{
    // Both sizes are zeroed first so a caller sees 0 x 0 when no slot is free.
    width = height = 0;
    // With every slot taken nothing can be measured: the object is not made and the loader reports it. A picture
    // the pool refuses (it has said why) is not made either: the texture loader would otherwise draw a file that
    // the pool refused.
    return imageSlots_.HasFreeSlot() && imageSlots_.ProbeImageSize(path.c_str(), width, height);
}

bool OfflineGameClass::ProbeEditorArt(const std::string& path, float& width, float& height)
{
    // A cached size is returned without using the pool. Failures are not cached, so the same
    // picture is probed again next time.
    if (const auto known = editorArtSizes_.find(path); known != editorArtSizes_.end()) {
        std::tie(width, height) = known->second;
        return true;
    }
    if (!Probe(path, width, height)) return false;
    editorArtSizes_.emplace(path, std::pair(width, height));
    return true;
}

void OfflineGameClass::DrawLoadingFrame()
{
    graphics_->DrawLoadingFrame(game_->loading.progress);
    HandleOneWindowEvent();
}

void OfflineGameClass::LoadingStep()
{
    // The frame shows the progress before this step's increment, so for example progress 40 draws
    // 40 and leaves 41.
    DrawLoadingFrame();
    ++game_->loading.progress;
}

void OfflineGameClass::HandleOneWindowEvent()
{
    if (window_ == nullptr) return;
    // Only one event is taken per call, and the rest wait for the next call.
    switch (window_->PollEvent()) {
        case platform::WindowEvent::Quit:
            closeRequested_ = true;
            break;
        case platform::WindowEvent::FocusLost:
            // Focus changes are passed on only when an input object exists, and other events are
            // dropped.
            if (context_.input) context_.input->SetFocus(false);
            break;
        case platform::WindowEvent::FocusGained:
            if (context_.input) context_.input->SetFocus(true);
            break;
        default:
            break;
    }
}

void OfflineGameClass::Report(const std::string& text) const
{
    // Each box is owned by window_, which is null until Initialize stores it.
    platform::ShowMessageBox(window_, "Error", text.c_str());
}

int OfflineGameClass::Frame(float frameTimeMs)
{
    // std::exchange gives the poll whether Render ran since the last poll and clears the flag in
    // the same step.
    step_.Run(*tech_);
    PollCoreOutputs(*tech_, game_->records, game_->statusLed, std::exchange(drawnSincePoll_, false));
    // The logic reads a snapshot made this frame, and its result is returned unchanged after the
    // cursor it chose is copied to the input object.
    const int result = logic_->Frame(SnapshotOf(context_.input), frameTimeMs);
    if (context_.input) context_.input->cursorType = game_->cursorType;
    return result;
}

void OfflineGameClass::LeaveToMainMenu()
{
    if (context_.gfx) context_.gfx->SetState(screen_state::kMainMenu);
}

bool OfflineGameClass::Render(DeviceContext* /*context*/)
{
    // This marks the records as drawn for the next Frame's poll.
    drawnSincePoll_ = true;
    return graphics_->Render(*tech_);
}

void OfflineGameClass::Shutdown()
{
    logic_.reset();  // it holds image slots and works on the core
    // RAM is saved only when the opening reached the layout data, and before tech_ is reset.
    if (tech_ && ramLoaded_) {
        const LayoutFileResult kept = SaveRamAtLeaving(coreFolder_, *tech_);
        if (!kept.Ok()) Report(kept.Message());
    }
    // Clearing the flag means a second Shutdown, such as the destructor's after an explicit call,
    // saves nothing.
    ramLoaded_ = false;
    tech_.reset();  // unloads the core library: the next opening starts a fresh machine
    if (graphics_) graphics_->Shutdown();
    graphics_.reset();
    // Every slot is freed by index, whether it was used or not.
    for (int slot = 0; slot < ImageSlotPool::kSlotCount; ++slot) imageSlots_.FreeImageSlot(slot);
    ReleaseSpareBitmaps();
    // The cursor is reset here because Frame copied the game's cursor type into the input object.
    if (context_.input) context_.input->cursorType = cursor_type::kNormal;
}
