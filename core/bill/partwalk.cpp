/*
 * Gathers the typed items of a part's lists into plain vectors by running them through ItemsOf,
 * and puts the lists that lie outside steps and party works together without their null entries,
 * so that callers can loop without testing kinds or pointers.
 */
#include "core/bill/partwalk.h"

#include "core/bill/part.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"

namespace kr {

std::vector<TPart*> PartsOf(const TkrDataList& Parts) { return ItemsOf<TPart>(&Parts); }

void FindReplaceInItems(const TkrDataList* List, const QString& Find, const QString& Replace,
                        TFindReplaceOptions& Options)
{
    for (TkrObj* Item : ItemsOf<TkrObj>(List)) {
        // Tested before each item, so an abort raised inside one item's replace stops the walk
        // before the next.
        if (Options.Aborting)
            return;
        Item->FindReplace(Find, Replace, Options);
    }
}

std::vector<TProceduralStep*> StepsOf(const TPart& Part) { return ItemsOf<TProceduralStep>(Part.ProceduralSteps()); }

std::vector<TPartyWork*> PartyWorksOf(const TPart& Part) { return ItemsOf<TPartyWork>(Part.PartyWork()); }

std::vector<TAttendanceList*> OtherAttsOf(const TPart& Part)
{
    std::vector<TAttendanceList*> Result;
    for (TAttendanceList* List : {Part.Documents(), Part.TWAttendances(), Part.CostsAtts()})
        if (List)
            Result.push_back(List);
    return Result;
}

std::vector<TDisbursementList*> OtherDisbsOf(const TPart& Part)
{
    std::vector<TDisbursementList*> Result;
    for (TDisbursementList* List : {Part.MiscDisbs(), Part.CostsDisbs()})
        if (List)
            Result.push_back(List);
    return Result;
}

// The cast gives null both for no holder and for a holder of another kind.
TTW* TWOf(const TPart& Part) { return dynamic_cast<TTW*>(Part.TWHolder()); }

} // namespace kr
