// The design share (shares.h): R2 by the direct calculation or the exact search, the follow-up
// hub Hub_Results and the load limits.
#include "kinds.h"
#include "row_settings.h"
#include "shares.h"

namespace pendrel {

using namespace tables;

const Schema& designNetwork() {
    static const Schema share{
        .elements =
            {
                {"DoData_Limits", "DoData", number("Data", 0)},
                {"Hub_Calc", "Hub", number("InCount", 2) + number("OutCount", 1)},
                {"Hub_Results", "Hub", number("InCount", 1) + number("OutCount", 13)},
                {"Hub_LimitsTimer", "Hub", number("InCount", 2) + number("OutCount", 1)},
                {"MathParse_Rload", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "(%1/%2)*1000") + number("ResultType", 0)},
                {"MathParse_Ratio", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "(%1-0.000059*%2)/1.25-1") +
                     number("ResultType", 1)},
                {"GetData_R1", "GetData", {}},
                {"Timer_Limits", "Timer",
                 number("Interval", 100) + number("Enable", 1) + number("AutoStop", 0)},
                {"MathParse_Imin", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "(%1/%2)*1000") + number("ResultType", 1)},
                {"Hub_Limits", "Hub", number("InCount", 1) + number("OutCount", 3)},
                {"MathParse_Idiv", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "(%1/%2)*1000") + number("ResultType", 1)},
                {"MathParse_Irest", "MathParse",
                 number("ArgCount", 1) + text("MathStr", "10-%1") + number("ResultType", 1)},
                {"MathParse_R1R2", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "%1 +  %2") + number("ResultType", 1)},
                {"Timer_EnterPoll", "Timer",
                 number("Interval", 50) + number("Enable", 1) + number("AutoStop", 0)},
                {"Keyboard_Enter", "Keyboard", number("Key", kKeyEnter)},
                {"Case_EnterDown", "Case", number("Value", 1)},
                {"MathParse_R2", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "%1*%2") + number("ResultType", 0)},
                {"Hub_R2Known", "Hub", number("InCount", 2) + number("OutCount", 1)},
                {"GetData_Uout", "GetData", {}},
                {"MathParse_R2Ideal", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "(%1/1.25-1)*%2 ") +
                     number("ResultType", 1)},
                {"Hub_R2Show", "Hub", number("InCount", 2) + number("OutCount", 1)},
                {"Hub_Direct", "Hub", number("InCount", 1) + number("OutCount", 4)},
                {"If_else_Exact", "If_else", number("Type", If_else::Equal) + number("Op2", 1)},
            },
        .events =
            {
                // Triggers: a click, or Enter found down by the 50 ms poll.
                {"BitBtn_Calc", "onClick", "Hub_Calc", "doEvent1"},
                {"Timer_EnterPoll", "onTimer", "Keyboard_Enter", "doKey"},
                {"Keyboard_Enter", "onKey", "Case_EnterDown", "doCase"},
                {"Case_EnterDown", "onMatch", "Hub_Calc", "doEvent2"},
                {"Hub_Calc", "onEvent1", "If_else_Exact", "doCompare"},
                // Direct calculation.
                {"If_else_Exact", "onFalse", "Hub_Direct", "doEvent1"},
                {"Hub_Direct", "onEvent1", "MathParse_R2Ideal", "doCalc"},
                {"Hub_Direct", "onEvent2", "MathParse_Ratio", "doCalc"},
                {"Hub_Direct", "onEvent3", "MathParse_R2", "doCalc"},
                {"Hub_Direct", "onEvent4", "Hub_R2Known", "doEvent1"},
                {"MathParse_R2", "onResult", "Hub_R2Show", "doEvent1"},
                {"Hub_R2Show", "onEvent1", "Label_R2Value", "doText"},
                // Follow-up: Hub_Results fires its outputs in turn, linked in three shares:
                // clang-format off
                //   1, 2      the exact search ends its loop and rewinds its counter (exact_search.cpp)
                //   3         not linked
                //   4         the load limits' timer starts (here)
                //   5, 6      R3 and its power (current_regulator.cpp)
                //   7 to 9    R1 + R2 and the currents of the load limits (here)
                //   10 to 13  the power rating and the range warning (current_regulator.cpp)
                // clang-format on
                {"Hub_R2Known", "onEvent1", "Hub_Results", "doEvent1"},
                {"Hub_Results", "onEvent4", "Hub_LimitsTimer", "doEvent1"},
                {"Hub_Results", "onEvent7", "MathParse_R1R2", "doCalc"},
                {"Hub_Results", "onEvent8", "MathParse_Idiv", "doCalc"},
                {"Hub_Results", "onEvent9", "MathParse_Irest", "doCalc"},
                // Load limits: one tick after each start of Timer_Limits; the tick stops it.
                {"Hub_LimitsTimer", "onEvent1", "Timer_Limits", "doTimer"},
                {"Timer_Limits", "onTimer", "DoData_Limits", "doData"},
                {"DoData_Limits", "onEventData", "Hub_Limits", "doEvent1"},
                {"Hub_Limits", "onEvent1", "MathParse_Rload", "doCalc"},
                {"Hub_Limits", "onEvent2", "Hub_LimitsTimer", "doEvent2"},
                {"Hub_Limits", "onEvent3", "MathParse_Imin", "doCalc"},
                {"MathParse_Rload", "onResult", "Label_RloadValue", "doText"},
                {"MathParse_Imin", "onResult", "Label_IminValue", "doText"},
            },
        // Data links: reader, its input, answerer, its output.
        .data =
            {
                {"If_else_Exact", "Op1", "ChildPanel_Exact", "Var1"},
                {"GetData_Uout", "Data", "Edit_Uout", "Text"},
                {"GetData_R1", "Data", "ComboBox_R1", "Text"},
                {"MathParse_R2Ideal", "X1", "GetData_Uout", "Var1"},
                {"MathParse_R2Ideal", "X2", "GetData_R1", "Var1"},
                {"MathParse_Ratio", "X1", "GetData_Uout", "Var1"},
                {"MathParse_Ratio", "X2", "MathParse_R2Ideal", "Result"},
                {"MathParse_R2", "X1", "MathParse_Ratio", "Result"},
                {"MathParse_R2", "X2", "GetData_R1", "Var1"},
                // R2 as the label shows it: the direct result or where the search stopped.
                {"MathParse_R1R2", "X1", "Label_R2Value", "Text"},
                {"MathParse_R1R2", "X2", "GetData_R1", "Var1"},
                {"MathParse_Idiv", "X1", "GetData_Uout", "Var1"},
                {"MathParse_Idiv", "X2", "MathParse_R1R2", "Result"},
                {"MathParse_Irest", "X1", "MathParse_Idiv", "Result"},
                {"MathParse_Rload", "X1", "GetData_Uout", "Var1"},
                {"MathParse_Rload", "X2", "MathParse_Irest", "Result"},
                {"MathParse_Imin", "X1", "GetData_Uout", "Var1"},
                {"MathParse_Imin", "X2", "MathParse_Rload", "Result"},
            },
        .host = {},
    };
    return share;
}

} // namespace pendrel
