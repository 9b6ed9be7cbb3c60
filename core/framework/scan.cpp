#include "core/framework/scan.h"

#include "core/framework/gridlist.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krobj.h"

void TScanString::CheckID(TkrObj* Ob)
{
    if (FOperation != scsopCheckID || !Ob)
        return;
    if (Ob->krID() == 0 && !Ob->ParentIsList())
        return;
    const uint32_t ID = Ob->krID();
    FIDs.append(ID);
    if (FSeen.contains(ID))
        ++FDuplicateCount;
    else
        FSeen.insert(ID);
}

void TScanString::DoDrawAttentionFound(TkrObj*)
{
    ++FDrawAttentionCount;
}

bool TScanString::DoPartScan(int)
{
    if (FOperation == scsopSpellCheck)
        return Karvell->Options().SpellExcluded() || !FScanningPart || !FScanningPart->Excluded();
    return true;
}
