/*
 * Copies, merges, saves and loads the visibility flags of the narrative tabs and the number of the
 * selected one. XMLTransfer both reads and writes entries by key, while LoadFromStream reads the
 * same settings by position, so there the order of the reads is the format.
 */
#include "core/bill/narrativetabs.h"

#include "core/framework/krstream.h"
#include "core/framework/transfer.h"

const TkrClassInfo& TNarrativeTabs::StaticClass()
{
    return kr::ClassInfoFor<TNarrativeTabs, TKRPersistent>("TNarrativeTabs");
}
const TkrClassInfo& TNarrativeTabs::ClassType() const { return StaticClass(); }

TNarrativeTabs::TNarrativeTabs(TGridObject* aParent) : TKRPersistent(aParent) {}

void TNarrativeTabs::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    // A source of another class gives only what the base class takes from it; the flags here stay
    // as they are.
    const auto* O = dynamic_cast<const TNarrativeTabs*>(Source);
    if (!O)
        return;
    SetMain(O->FMain);
    SetEnh(O->FEnh);
    SetFPC(O->FFPC);
    SetCurrent(O->FCurrent);
    SetValueOfAssets(O->FValueOfAssets);
}

void TNarrativeTabs::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* O = dynamic_cast<const TNarrativeTabs*>(Ob);
    if (!O)
        return;
    if (O->FMain)
        SetMain(true);
    if (O->FEnh)
        SetEnh(true);
    if (O->FFPC)
        FFPC = true;
    if (O->FValueOfAssets)
        SetValueOfAssets(true);
}

void TNarrativeTabs::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // The keys carry their commas and blanks: files already written have
    // them so.
    TransferBoolean(ToXML, Node, "Main, ", FMain, false);
    TransferBoolean(ToXML, Node, "Enh,", FEnh, false);
    TransferBoolean(ToXML, Node, "FPC, ", FFPC, false);
    TransferBoolean(ToXML, Node, "ValueOfAssets, ", FValueOfAssets, false);
    // Tabs of a window that is gone: written as false, read and dropped.
    for (const char* Key : {"CPLegalIssues,", "CPFavourableFacts, ", "CPUnfavourableFacts,", "CPFundingCode, ",
                            "CPCaseTheory, ", "CPRatesApplied, ", "CPTeamPersonnel,"}) {
        // Declared inside the loop so that each key starts from false and a value read for one key
        // cannot pass to the next.
        bool Dropped = false;
        TransferBoolean(ToXML, Node, Key, Dropped, false);
    }
    TransferInteger(ToXML, Node, "Current,", FCurrent, 0);
}

void TNarrativeTabs::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // Older streams hold none of these fields, so reading on would eat bytes of the next object.
    if (Version < 11)
        return;
    FMain = StreamReadBoolean(FS);
    FEnh = StreamReadBoolean(FS);
    FFPC = StreamReadBoolean(FS);
    // Eight flags without a field here; they must still be read, or FCurrent would be taken from
    // their bytes.
    for (int i = 0; i < 8; ++i)
        StreamReadBoolean(FS);
    FCurrent = StreamReadInteger(FS);
}
