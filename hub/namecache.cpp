/*
 * Remembers copied items by name, so that a pasted copy can be matched to people by text and not
 * by position. Record appends one entry per copied item, Restore reads the entry at the same
 * position, and XMLTransfer saves or reloads the whole list in that order. The three share
 * FEntries, so the order of the Record calls decides which index fits which item.
 */
#include "hub/namecache.h"

#include "core/framework/gridcols.h"
#include "core/framework/krobj.h"
#include "core/framework/krstream.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/work/timedattendance.h"

void TNameCache::Record(const TGridItem* Source)
{
    TEntry Entry;
    if (const auto* Att = dynamic_cast<const TKRTimedAttendance*>(Source)) {
        // An attendance is the work of a fee earner or of counsel.
        if (Att->IsCounsel())
            Entry.Counsel = Att->CounselName();
        else
            Entry.FeeEarner = Att->FeeEarnerName();
    }
    if (auto* Object = const_cast<TkrObj*>(dynamic_cast<const TkrObj*>(Source))) {
        Entry.ProposedPart = Object->DataString(cgcProposedPart, false, true);
        Entry.ProposedParty = Object->DataString(cgcProposedParty, false, true);
    }
    // Appended even when no name was found, since a skipped item would shift the index of each
    // later one.
    FEntries.append(Entry);
}

void TNameCache::Restore(TkrObj* Pasted, int Index) const
{
    if (!Pasted || Index < 0 || Index >= FEntries.size())
        return;
    const TEntry& Entry = FEntries[Index];
    if (auto* Att = dynamic_cast<TKRTimedAttendance*>(Pasted)) {
        // Record fills at most one of these two names. An empty name leaves the pasted item's own
        // value alone.
        if (!Entry.Counsel.isEmpty())
            Att->SetCounselName(Entry.Counsel);
        else if (!Entry.FeeEarner.isEmpty())
            Att->SetFeeEarnerName(Entry.FeeEarner);
    }
    if (!Entry.ProposedPart.isEmpty())
        Pasted->SaveCellData(cgcProposedPart, Entry.ProposedPart);
    if (!Entry.ProposedParty.isEmpty())
        Pasted->SaveCellData(cgcProposedParty, Entry.ProposedParty);
}

void TNameCache::XMLTransfer(bool ToXML, TXmlNode Node)
{
    int32_t Count = ToXML ? static_cast<int32_t>(FEntries.size()) : 0;
    TransferInteger(ToXML, Node, "Count", Count, 0);
    if (!ToXML) {
        // Loading replaces the old entries, and the count read is checked before the loop relies
        // on it; a negative one loads nothing.
        FEntries.clear();
        if (kr::ByteStream* Stream = UI->Streaming_MS())
            Stream->CheckCount(Count, 16, u"name cache entries");
        if (Count < 0)
            Count = 0;
    }
    for (int32_t i = 0; i < Count; ++i) {
        TEntry Entry = ToXML ? FEntries[i] : TEntry();
        TXmlNode Item = FindTransferNode(Node, QString::number(i), -1);
        TransferString(ToXML, Item, "FeeEarner", Entry.FeeEarner);
        TransferString(ToXML, Item, "Counsel", Entry.Counsel);
        TransferString(ToXML, Item, "ProposedPart", Entry.ProposedPart);
        TransferString(ToXML, Item, "ProposedParty", Entry.ProposedParty);
        if (!ToXML)
            FEntries.append(Entry);
    }
}
