#include "exact_search.h"

namespace pendrel {

const Schema& exactSearch() {
    static const Schema share{
        // Elements, in the order of creation.
        {
            {"Thread_Search",
             "Thread",
             {{"Delay", intValue(0)}, {"RunOnce", intValue(1)}, {"Restart", intValue(0)}}},
            {"For_Search",
             "For",
             {{"Start", intValue(1)}, {"End", intValue(100000)}, {"Step", intValue(1)}}},
            {"MathParse_UoutCandidate",
             "MathParse",
             {{"ArgCount", intValue(2)},
              {"MathStr", textValue("%1  +  0.0000475*%2")},
              {"ResultType", intValue(1)}}},
            {"Counter_R2",
             "Counter",
             {{"Min", intValue(1)},
              {"Max", intValue(100000)},
              {"Step", intValue(1)},
              {"Direction", intValue(0)}}},
            {"Hub_SearchStep", "Hub", {{"InCount", intValue(1)}, {"OutCount", intValue(4)}}},
            {"GetData_R2Candidate", "GetData", {}},
            {"MathParse_UrefPart",
             "MathParse",
             {{"ArgCount", intValue(2)},
              {"MathStr", textValue("1.253*(1+%2/%1)")},
              {"ResultType", intValue(1)}}},
            {"If_else_Reached", "If_else", {{"Type", intValue(2)}}},
        },
        // Event links.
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
            // The follow-up (also of a direct calculation) ends the loop and rewinds the counter.
            {"Hub_Results", "onEvent1", "For_Search", "doStop"},
            {"Hub_Results", "onEvent2", "Counter_R2", "doReset"},
        },
        // Data links: reader, its input, answerer, its output.
        {
            {"GetData_R2Candidate", "Data", "Counter_R2", "Count"},
            {"MathParse_UrefPart", "X1", "GetData_R1", "Var1"},
            {"MathParse_UrefPart", "X2", "GetData_R2Candidate", "Var1"},
            {"MathParse_UoutCandidate", "X1", "MathParse_UrefPart", "Result"},
            {"MathParse_UoutCandidate", "X2", "GetData_R2Candidate", "Var1"},
            {"If_else_Reached", "Op1", "MathParse_UoutCandidate", "Result"},
            {"If_else_Reached", "Op2", "GetData_Uout", "Var1"},
        },
        {},
    };
    return share;
}

} // namespace pendrel
