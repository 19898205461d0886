// The machine's controls on the layout: switch-button lamps that close a machine switch while held, and coin
// lamps that insert a coin into every mechanism input wired to them.
#pragma once

#include "frontend/game/layout_records.h"

class TechClass;

constexpr int kNoComponent = -1;

// A layout rectangle as drawn through the view, with the mouse tested in floats, edges included.
bool ScreenRectHolds(const ViewTransform& view, float x, float y, float w, float h, int mouseX, int mouseY);

// The first switch-button lamp (shown or not) under the mouse, kNoComponent when none.
int SwitchButtonAt(const LayoutRecords& records, int mouseX, int mouseY);
// The first shown coin lamp under the mouse, kNoComponent when none.
int ShownCoinLampAt(const LayoutRecords& records, int mouseX, int mouseY);

// One coin of the lamp's coin slot into every mechanism input wired to coin lamp `coinLamp`, in mechanism
// order. A coin slot beyond the mechanism's six inserts nothing.
void InsertCoin(const LayoutRecords& records, TechClass& tech, int coinLamp);
