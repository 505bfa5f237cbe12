// The current regulator share (shares.h): R3, its power, its power rating, the range warning.
#include "kinds.h"
#include "row_settings.h"
#include "shares.h"

namespace pendrel {

using namespace tables;

const Schema& currentRegulator() {
    // With 0.5 in Edit_Iload, R3 = 2.5, P = 0.625 and N = 0.893: the tests above 2 and above 1
    // fail, the one above 0.5 holds, and DoData_Rating1 sends "1" to the label. The start value
    // 1.5 gives R3 = 0.833, P = 1.875 and N = 2.68, so "3". The tests are strict, so a need of
    // exactly 2 falls through to the next step and shows "2". Each onFalse leads to the next lower
    // threshold; a new rating needs its own comparison at the right place in this chain, a DoData
    // and a further Hub_Rating input, with InCount raised to match.
    static const Schema share{
        .elements =
            {
                {"If_else_R3High", "If_else",
                 number("Type", If_else::Greater) + number("Op2", 125)},
                {"Message_R3Range", "Message",
                 text("Text", "R3 - Out of range (0.8<R3<125)") + text("Caption", "Warning!") +
                     number("Buttons", kMessageOk) + number("Icon", kMessageWarning)},
                {"GetData_Iload", "GetData", {}},
                {"GetData_R3", "GetData", {}},
                {"MathParse_P3", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "%1*%2*%2") + number("ResultType", 1)},
                {"If_else_Above1W", "If_else", number("Type", If_else::Greater) + number("Op2", 1)},
                {"Hub_R3Warning", "Hub", number("InCount", 2) + number("OutCount", 1)},
                {"If_else_R3Low", "If_else", number("Type", If_else::Less) + real("Op2", 0.8)},
                {"If_else_Above05W", "If_else",
                 number("Type", If_else::Greater) + real("Op2", 0.5)},
                {"DoData_Rating05", "DoData", text("Data", "0.5")},
                {"Hub_Rating", "Hub", number("InCount", 6) + number("OutCount", 1)},
                {"If_else_Above0125W", "If_else",
                 number("Type", If_else::Greater) + real("Op2", 0.125)},
                {"MathParse_R3", "MathParse",
                 number("ArgCount", 1) + text("MathStr", "1.25/%1 ") + number("ResultType", 1)},
                {"DoData_Rating1", "DoData", text("Data", "1")},
                {"DoData_Rating2", "DoData", text("Data", "2")},
                {"DoData_Rating0125", "DoData", text("Data", "0.125")},
                {"If_else_Above025W", "If_else",
                 number("Type", If_else::Greater) + real("Op2", 0.25)},
                {"DoData_Rating3", "DoData", text("Data", "3")},
                {"If_else_Above2W", "If_else", number("Type", If_else::Greater) + number("Op2", 2)},
                {"GetData_P3Need", "GetData", {}},
                {"If_else_Below0125W", "If_else",
                 number("Type", If_else::LessOrEqual) + real("Op2", 0.125)},
                {"DoData_Rating025", "DoData", text("Data", "0.25")},
                {"MathParse_P3Need", "MathParse",
                 number("ArgCount", 1) + text("MathStr", "%1/0.7 ") + number("ResultType", 1)},
            },
        .events =
            {
                // Hub_Results' outputs 5, 6 and 10 to 13 (the whole fan-out: design_network.cpp).
                {"Hub_Results", "onEvent5", "MathParse_R3", "doCalc"},
                {"Hub_Results", "onEvent6", "MathParse_P3", "doCalc"},
                {"Hub_Results", "onEvent10", "MathParse_P3Need", "doCalc"},
                {"Hub_Results", "onEvent11", "If_else_Above2W", "doCompare"},
                {"Hub_Results", "onEvent12", "If_else_R3Low", "doCompare"},
                {"Hub_Results", "onEvent13", "If_else_R3High", "doCompare"},
                {"MathParse_R3", "onResult", "Label_R3Value", "doText"},
                {"MathParse_P3", "onResult", "Label_P3Value", "doText"},
                // The rating: the smallest of 0.125 … 3 W not below the need N = P / 0.7.
                {"If_else_Above2W", "onTrue", "DoData_Rating3", "doData"},
                {"If_else_Above2W", "onFalse", "If_else_Above1W", "doCompare"},
                {"If_else_Above1W", "onTrue", "DoData_Rating2", "doData"},
                {"If_else_Above1W", "onFalse", "If_else_Above05W", "doCompare"},
                {"If_else_Above05W", "onTrue", "DoData_Rating1", "doData"},
                {"If_else_Above05W", "onFalse", "If_else_Above025W", "doCompare"},
                {"If_else_Above025W", "onTrue", "DoData_Rating05", "doData"},
                {"If_else_Above025W", "onFalse", "If_else_Above0125W", "doCompare"},
                {"If_else_Above0125W", "onTrue", "DoData_Rating025", "doData"},
                // Reached only with N <= 0.125 W, so always true: its false output is not linked.
                {"If_else_Above0125W", "onFalse", "If_else_Below0125W", "doCompare"},
                {"If_else_Below0125W", "onTrue", "DoData_Rating0125", "doData"},
                {"DoData_Rating3", "onEventData", "Hub_Rating", "doEvent1"},
                {"DoData_Rating2", "onEventData", "Hub_Rating", "doEvent2"},
                {"DoData_Rating1", "onEventData", "Hub_Rating", "doEvent3"},
                {"DoData_Rating05", "onEventData", "Hub_Rating", "doEvent4"},
                {"DoData_Rating025", "onEventData", "Hub_Rating", "doEvent5"},
                {"DoData_Rating0125", "onEventData", "Hub_Rating", "doEvent6"},
                {"Hub_Rating", "onEvent1", "Label_RatingValue", "doText"},
                // The range warning: R3 below 0.8 Ω or above 125 Ω.
                {"If_else_R3Low", "onTrue", "Hub_R3Warning", "doEvent1"},
                {"If_else_R3High", "onTrue", "Hub_R3Warning", "doEvent2"},
                {"Hub_R3Warning", "onEvent1", "Message_R3Range", "doMessage"},
            },
        // Data links: reader, its input, answerer, its output.
        .data =
            {
                {"GetData_Iload", "Data", "Edit_Iload", "Text"},
                {"GetData_R3", "Data", "MathParse_R3", "Result"},
                {"GetData_P3Need", "Data", "MathParse_P3Need", "Result"},
                {"MathParse_R3", "X1", "GetData_Iload", "Var1"},
                {"MathParse_P3", "X1", "GetData_R3", "Var1"},
                {"MathParse_P3", "X2", "GetData_Iload", "Var1"},
                {"MathParse_P3Need", "X1", "MathParse_P3", "Result"},
                {"If_else_Above2W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_Above1W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_Above05W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_Above025W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_Above0125W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_Below0125W", "Op1", "GetData_P3Need", "Var1"},
                {"If_else_R3Low", "Op1", "GetData_R3", "Var1"},
                {"If_else_R3High", "Op1", "GetData_R3", "Var1"},
            },
        .host = {},
    };
    return share;
}

} // namespace pendrel
