// The title bar that stands in for the system caption: it drags the window, rolls it up and
// holds it on top, minimises it and ends the program. Dragging, minimising and closing leave
// the container as its events 1 to 3 and are done by the main block; every window handle used
// here is the main window's, read through the container's Data1 at the moment of use.
#include "kinds.h"
#include "row_settings.h"
#include "shares.h"
#include "version.h"

namespace pendrel {

using namespace tables;

namespace {

// The title buttons follow the check box (place 6) in the tab sequence, left to right. Each
// shows a symbol; its hint says what it does, and a screen reader says the hint's words.
Settings titleButton(int left, int tabPosition, std::string_view meaning) {
    return at(left, 7, 19, 19) + tabOrder(tabPosition) + hint(meaning) +
           text("AccessibleName", meaning);
}

// A click on Button_ShadeOnTop sets the height held by Memory_ShadeHeight, steps the on-top
// state (1, 0, 1, …), puts the held height back to 38 and, when the window is now rolled up,
// holds 416 for the next click.
const Schema& ChildPanel_TitleContent() {
    static const Schema content{
        .elements =
            {
                {"Panel_Title", "Panel",
                 at(0, 0, 356, 33) + number("Align", kAlignTop) + number("Bevel", kBevelBands) +
                     colour(kButtonFaceColour) + font("System", 10, kBold) +
                     caption("Pendrel ver " PENDREL_VERSION) +
                     hint("Simple tool to quick design your stabra project")},
                {"Button_ShadeOnTop", "Button",
                 titleButton(290, 7, "Shade-On top") + font("MS Sans Serif", 10) + caption("-")},
                {"Button_Minimize", "Button",
                 titleButton(310, 8, "Minimize") + font("Times New Roman", 10, kBold | kUnderline) +
                     caption("_")},
                {"Button_Close", "Button",
                 titleButton(330, 9, "Close") + font("System", 10, kBold) + caption("X")},
                {"Hub_Shade", "Hub", number("InCount", 1) + number("OutCount", 4)},
                {"SizeWindow_Shade", "SizeWindow", {}},
                {"Memory_ShadeHeight", "Memory", number("Default", 38)},
                {"Counter_OnTop", "Counter",
                 number("Min", 0) + number("Max", 1) + number("Step", 1) +
                     number("Direction", Counter::Up)},
                {"Hub_OnTop", "Hub", number("InCount", 1) + number("OutCount", 2)},
                {"WinTools_OnTop", "WinTools", {}},
                {"If_else_Shaded", "If_else",
                 number("Type", If_else::Equal) + number("Op2", 38) +
                     number("DataMode", If_else::OfferToOperands)},
                {"DoData_FullHeight", "DoData", number("Data", 416)},
                {"GetData_Handle", "GetData", number("OutCount", 2)},
                {"EditMulti", "EditMulti", {}},
            },
        .events =
            {
                {"Panel_Title", "onClick", "EditMulti", "onEvent1"},
                {"Button_Close", "onClick", "EditMulti", "onEvent2"},
                {"Button_Minimize", "onClick", "EditMulti", "onEvent3"},
                {"Button_ShadeOnTop", "onClick", "Hub_Shade", "doEvent1"},
                // Hub_Shade onEvent1 leads nowhere.
                {"Hub_Shade", "onEvent2", "SizeWindow_Shade", "doSize"},
                {"Hub_Shade", "onEvent3", "Counter_OnTop", "doNext"},
                {"Hub_Shade", "onEvent4", "If_else_Shaded", "doCompare"},
                {"Counter_OnTop", "onNext", "Hub_OnTop", "doEvent1"},
                {"Hub_OnTop", "onEvent1", "WinTools_OnTop", "doTopMost"},
                {"Hub_OnTop", "onEvent2", "Memory_ShadeHeight", "doClear"},
                {"If_else_Shaded", "onTrue", "DoData_FullHeight", "doData"},
                {"DoData_FullHeight", "onEventData", "Memory_ShadeHeight", "doValue"},
            },
        .data =
            {
                {"SizeWindow_Shade", "Handle", "GetData_Handle", "Var1"},
                {"WinTools_OnTop", "Handle", "GetData_Handle", "Var2"},
                {"SizeWindow_Shade", "NewHeight", "Memory_ShadeHeight", "Value"},
                {"If_else_Shaded", "Op1", "SizeWindow_Shade", "CurHeight"},
                {"GetData_Handle", "Data", "EditMulti", "Data1"},
            },
        .host = "Panel_Title",
    };
    return content;
}

} // namespace

const Schema& titleBar() {
    static const Schema share{
        .elements =
            {
                {"ChildPanel_Title", "ChildPanel", number("EventCount", 3) + number("DataCount", 1),
                 &ChildPanel_TitleContent()},
                {"MoveWindow_Drag", "MoveWindow", {}},
                {"GetData_FormHandle", "GetData", number("OutCount", 2)},
            },
        .events =
            {
                {"ChildPanel_Title", "onEvent1", "MoveWindow_Drag", "doMove"},
                {"ChildPanel_Title", "onEvent2", "Hub_Close", "doEvent1"},
                {"ChildPanel_Title", "onEvent3", std::string(kMainForm), "doMinimize"},
            },
        .data =
            {
                {"ChildPanel_Title", "Data1", "GetData_FormHandle", "Var1"},
                {"MoveWindow_Drag", "Handle", "GetData_FormHandle", "Var2"},
                {"GetData_FormHandle", "Data", std::string(kMainForm), "Handle"},
            },
        .host = {},
    };
    return share;
}

} // namespace pendrel
