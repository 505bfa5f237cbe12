/*
 * Supplies what a join of the network needs: the list of shares and one fixed sequence of roles. A
 * full join takes both as they are, while combineShares() first narrows the sequence to the roles
 * its shares contain and then hands shares and sequence to combine(). Roles travel as views and
 * shares as pointers, so the schemas must outlive the call.
 */
#include "shares.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>

namespace pendrel {

std::vector<const Schema*> allShares() {
    return {&mainBlock(),     &controls(),         &pages(),      &titleBar(),
            &designNetwork(), &currentRegulator(), &exactSearch()};
}

// The trailing numbers are indexes from 0, with the main window at 0. In a full join, an entry
// without an element row, or a row without an entry, makes combine() throw SchemaError. Change the
// array size with the entries: with too few, the tail would be empty roles.
std::span<const std::string_view> creationOrder() {
    static constexpr std::array<std::string_view, 100> order{
        kMainForm,
        "Label_R1Unit",
        "Label_R3Value",
        "DoData_Limits",
        "If_else_R3High",
        "Hub_Calc",
        "BitBtn_Calc",
        "Label_R2Caption",
        "Label_IminCaption",
        "Label_RloadCaption",
        "ChildPanel_Exact", // 10
        "Hub_Page",
        "Message_R3Range",
        "Hub_Results",
        "Hub_LimitsTimer",
        "Label_IminUnit",
        "Label_P3Value",
        "Thread_Search",
        "For_Search",
        "Label_IloadCaption",
        "Label_UoutUnit", // 20
        "Edit_Iload",
        "MathParse_Rload",
        "MathParse_Ratio",
        "Label_R3Caption",
        "GetData_R1",
        "Label_UoutCaption",
        "Label_R1Caption",
        "Timer_Limits",
        "Label_RatingValue",
        "GetData_Iload", // 30
        "GetData_FormHandle",
        "MathParse_Imin",
        "Label_RatingCaption",
        "MathParse_UoutCandidate",
        "Hub_Shown",
        "Counter_Page",
        "MoveWindow_Drag",
        "Counter_R2",
        "ComboBox_R1",
        "Hub_Limits", // 40
        "Label_P3Caption",
        "Label_RloadUnit",
        "Label_R2Unit",
        "Label_R3Unit",
        "GetData_R3",
        "MathParse_P3",
        "Label_RloadValue",
        "MathParse_Idiv",
        "MathParse_Irest",
        "If_else_Above1W", // 50
        "Label_IloadUnit",
        "Hub_R3Warning",
        "If_else_R3Low",
        "If_else_Above05W",
        "DoData_Rating05",
        "Hub_Rating",
        "If_else_Above0125W",
        "MathParse_R3",
        "DoData_Rating1",
        "DoData_Rating2", // 60
        "DoData_Rating0125",
        "If_else_Above025W",
        "DoData_Rating3",
        "If_else_Above2W",
        "GetData_P3Need",
        "If_else_Below0125W",
        "DoData_Rating025",
        "Label_RatingUnit",
        "Label_IminValue",
        "MathParse_P3Need", // 70
        "MathParse_R1R2",
        "Label_Separator",
        "Edit_Uout",
        "Hub_SearchStep",
        "GetData_R2Candidate",
        "MathParse_UrefPart",
        "Label_R2Value",
        "BitBtn_About",
        "Hub_Close",
        "Hub_PageCaption", // 80
        "Label_P3Unit",
        "If_else_Page",
        "DoData_AboutCaption",
        "DoData_DesignCaption",
        "Timer_EnterPoll",
        "Keyboard_Enter",
        "Case_EnterDown",
        "MathParse_R2",
        "ChildGroupBox_About",
        "Hub_R2Known", // 90
        "GetData_Uout",
        "MathParse_R2Ideal",
        "Hub_R2Show",
        "If_else_Reached",
        "Hub_Direct",
        "If_else_Exact",
        "Mutex_Single",
        "ChildGroupBox_Design",
        "ChildPanel_Title", // 99
    };
    // The span only refers to the array, which is static for that reason.
    return order;
}

Schema combineShares(std::span<const Schema* const> shares) {
    std::set<std::string_view> present;
    for (const Schema* share : shares)
        for (const ElementRow& row : share->elements)
            present.insert(row.role);
    // Filtering the full sequence keeps its relative order. For designNetwork() with controls(),
    // kMainForm and If_else_R3High drop out, so the result starts Label_R1Unit, Label_R3Value,
    // DoData_Limits, Hub_Calc.
    std::vector<std::string_view> order;
    std::ranges::copy_if(creationOrder(), std::back_inserter(order),
                         [&](std::string_view role) { return present.contains(role); });
    // A role that creationOrder() lacks, such as a new element not yet entered there, is in
    // present but not in order, and combine() rejects it.
    return combine(shares, order);
}

} // namespace pendrel
