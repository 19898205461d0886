// The edit panel's selection: the chosen tab and kind, the selected item and the focused field, and the
// control states that show them. The panel, the typing and the editor mouse all change it through these.
#pragma once

#include <cstdint>

#include "frontend/editor/editor_state.h"
#include "frontend/game/layout_records.h"

struct PanelContext;
struct PanelPage;

namespace edit_tab {
constexpr int kLamps = 0, kLeds = 1, kReels = 2, kDisplays = 3, kCoins = 4, kDetails = 5, kSetup = 6,
              kTools = 7, kSwitches = 8, kPublish = 9;
constexpr int kWithKinds = 5;  // tabs 0 to 4 have kinds and an item row
}  // namespace edit_tab

// The current tab's selected item and highest index: the Reels tab keeps one for all its kinds.
int32_t& SelectedIndexOf(EditorState& editor);
int32_t SelectedIndexOf(const EditorState& editor);
int32_t LastIndexOf(const EditorState& editor);
// The Reels tab's selected reel, held to the reels.
int SelectedReel(const EditorState& editor);
// The current tab's focused field: the Reels, Details and Setup tabs keep one for all kinds.
int32_t& FocusedFieldOf(EditorState& editor);

// The page of the current tab and kind; null where there is none.
const PanelPage* CurrentPage(const EditorState& editor);

// Chooses tab and kind and shows them on the tab and kind buttons. Refused (nothing changes) for a tab
// outside 0..9, a kind outside 0..4, a LEDs kind above 1 and a Reels kind above 3.
void SelectEditTab(const LayoutRecords& records, EditorState& editor, int tab, int kind);
// On the Reels tab the kind buttons show the selected reel's type.
void ShowReelType(const LayoutRecords& records, EditorState& editor);
// On the Lamps tab the selected component's float fields get their values as text with six decimals.
void RefreshLampFields(PanelContext& context);
// No text field of the panel keeps the focus highlight.
void ClearFieldFocus(EditorState& editor);
// TAB: the next field of the page, after its last the first.
void FocusNextField(EditorState& editor);
// Focuses field `focus` of the current page (a click on it).
void FocusField(EditorState& editor, int focus);
// The next and previous buttons are disabled exactly where the selection cannot go further.
void ShowItemLimits(EditorState& editor);
