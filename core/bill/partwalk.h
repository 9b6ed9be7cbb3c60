// The walks the bill operations share over a bill's parts and a part's
// procedural steps, party works and other lists: each gives the items of
// its list in list order, skipping entries of another kind or missing
// lists, so every operation visits the work in one order.
#pragma once

#include "core/framework/krlist.h"

#include <vector>

struct TFindReplaceOptions;
class QString;
class TAttendanceList;
class TDisbursementList;
class TPart;
class TPartyWork;
class TProceduralStep;
class TTW;

namespace kr {

// The items of List that are of kind T, in list order; none for no list.
template <class T>
std::vector<T*> ItemsOf(const TkrDataList* List)
{
    std::vector<T*> Items;
    for (int i = 0; List && i < List->Count(); ++i)
        if (auto* Item = dynamic_cast<T*>(List->GetItem(i)))
            Items.push_back(Item);
    return Items;
}

std::vector<TPart*> PartsOf(const TkrDataList& Parts);
// Find and replace in each item of a list whose own find and replace does
// not reach its items (the plain and linked lists), in list order, until
// the search is aborted.
void FindReplaceInItems(const TkrDataList* List, const QString& Find, const QString& Replace,
                        TFindReplaceOptions& Options);
std::vector<TProceduralStep*> StepsOf(const TPart& Part);
std::vector<TPartyWork*> PartyWorksOf(const TPart& Part);
// The part's attendance lists outside its steps and party works, those it
// has, in walk order: documents, travelling and waiting, costs attendances.
std::vector<TAttendanceList*> OtherAttsOf(const TPart& Part);
// The part's disbursement lists, those it has: its own, then the costs'.
std::vector<TDisbursementList*> OtherDisbsOf(const TPart& Part);
// The part's travelling and waiting; null when it has none.
TTW* TWOf(const TPart& Part);

} // namespace kr
