// The exact search share (shares.h): R2 counted up on a worker thread.
#include "kinds.h"
#include "row_settings.h"
#include "shares.h"

namespace pendrel {

using namespace tables;

// Finds R2 by trial: when If_else_Exact answers true, a worker thread runs a loop whose every pass
// raises Counter_R2, computes the output voltage for that R2 and compares it with Uout. The four
// outputs of Hub_SearchStep must keep their order, since each formula reads what the step before
// it left. A hit enters Hub_R2Known, the same hub the direct calculation uses, so both ways share
// one follow-up.
const Schema& exactSearch() {
    // With Uout 5 and R1 240, R2 = 711 gives 4.9988 and 712 gives 5.0041, so the search stops at
    // 712. For_Search only drives the passes; the value tried comes from Counter_R2, so the loop's
    // End and the counter's Max belong together.
    static const Schema share{
        .elements =
            {
                {"Thread_Search", "Thread",
                 number("Delay", 0) + number("RunOnce", 1) + number("Restart", 0)},
                {"For_Search", "For",
                 number("Start", 1) + number("End", 100000) + number("Step", 1)},
                {"MathParse_UoutCandidate", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "%1  +  0.0000475*%2") +
                     number("ResultType", 1)},
                {"Counter_R2", "Counter",
                 number("Min", 1) + number("Max", 100000) + number("Step", 1) +
                     number("Direction", Counter::Up)},
                {"Hub_SearchStep", "Hub", number("InCount", 1) + number("OutCount", 4)},
                {"GetData_R2Candidate", "GetData", {}},
                {"MathParse_UrefPart", "MathParse",
                 number("ArgCount", 2) + text("MathStr", "1.253*(1+%2/%1)") +
                     number("ResultType", 1)},
                {"If_else_Reached", "If_else", number("Type", If_else::Greater)},
            },
        .events =
            {
                {"If_else_Exact", "onTrue", "Thread_Search", "doStart"},
                {"Thread_Search", "onExecute", "For_Search", "doFor"},
                {"For_Search", "onEvent", "Hub_SearchStep", "doEvent1"},
                {"Hub_SearchStep", "onEvent1", "Counter_R2", "doNext"},
                {"Hub_SearchStep", "onEvent2", "MathParse_UrefPart", "doCalc"},
                {"Hub_SearchStep", "onEvent3", "MathParse_UoutCandidate", "doCalc"},
                {"Hub_SearchStep", "onEvent4", "If_else_Reached", "doCompare"},
                // Every candidate is shown; the first one above Uout runs the follow-up.
                {"Counter_R2", "onNext", "Hub_R2Show", "doEvent2"},
                {"If_else_Reached", "onTrue", "Hub_R2Known", "doEvent2"},
                // The follow-up (also of a direct calculation) ends the loop and rewinds the
                // counter.
                {"Hub_Results", "onEvent1", "For_Search", "doStop"},
                {"Hub_Results", "onEvent2", "Counter_R2", "doReset"},
            },
        // Data links: reader, its input, answerer, its output.
        .data =
            {
                {"GetData_R2Candidate", "Data", "Counter_R2", "Count"},
                {"MathParse_UrefPart", "X1", "GetData_R1", "Var1"},
                {"MathParse_UrefPart", "X2", "GetData_R2Candidate", "Var1"},
                {"MathParse_UoutCandidate", "X1", "MathParse_UrefPart", "Result"},
                {"MathParse_UoutCandidate", "X2", "GetData_R2Candidate", "Var1"},
                {"If_else_Reached", "Op1", "MathParse_UoutCandidate", "Result"},
                {"If_else_Reached", "Op2", "GetData_Uout", "Var1"},
            },
        .host = {},
    };
    // Hub_Results rewinds the counter at output 2, before its output 7 adds R1 and R2; that sum
    // therefore takes R2 from Label_R2Value, not from Counter_R2.
    return share;
}

} // namespace pendrel
