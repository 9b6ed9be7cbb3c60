/*
 * Writes and reads the program clipboard with one routine, so both directions meet the values in
 * the same order: text, type, item count, items, name cache. A change to that order or to a
 * condition around it must suit both. ClipboardTransfer finds the node, runs the routine and ends
 * an exception with a cleanup.
 */
#include "core/framework/clipboardtransfer.h"

#include "core/framework/gridlist.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krobj.h"
#include "core/framework/krstream.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"

#include <exception>

namespace {

void TransferClipboardContents(bool ToXML, TXmlNode Clip)
{
    QString Text;
    int32_t ListType = 0;
    if (ToXML) {
        Text = UI->SystemClipboardText();
        ListType = UI->ClipboardType();
    } else {
        UI->ClipBoardClear();
    }
    TransferString(ToXML, Clip, "Text", Text);
    TransferInteger(ToXML, Clip, "ListType", ListType, 0);
    if (!ToXML) {
        // Caught here, since the outer handler would empty the whole clipboard because of the text
        // alone.
        try {
            UI->SetSystemClipboardText(Text);
        } catch (const std::exception&) {
            // The system clipboard may be held by another program.
        }
    }
    TGridList& List = UI->ClipboardList();
    int32_t Count = 0;
    // The first item decides for the list: when it is not a TKRPersistent, ItemCount goes out as
    // 0.
    if (ToXML && List.Count() > 0 && dynamic_cast<TKRPersistent*>(List.GetItem(0)))
        Count = List.Count();
    TransferInteger(ToXML, Clip, "ItemCount", Count, 0);
    if (ToXML) {
        for (int32_t i = 0; i < Count; ++i)
            if (auto* Item = dynamic_cast<TKRPersistent*>(List.GetItem(i)))
                Item->XMLTransfer(true, FindTransferNode(Clip, QString::number(i), -1));
    } else {
        UI->SetClipboardType(ListType);
        kr::ByteStream* Stream = UI->Streaming_MS();
        if (Stream)
            Stream->CheckCount(Count, 16, u"clipboard items");
        for (int32_t i = 0; i < Count; ++i) {
            std::unique_ptr<TKRPersistent> Item = UI->CreateClipboardObject();
            if (!Item) {
                // In the body the items' bytes cannot be skipped without
                // reading them: the rest of the clipboard is given up.
                if (Stream)
                    throw EkrStreamReadError(QStringLiteral("no object can be made for the clipboard type ")
                                             + QString::number(ListType));
                // Outside the body items are found by their index, so one can be left out without
                // shifting the next.
                continue;
            }
            Item->XMLTransfer(false, FindTransferNode(Clip, QString::number(i), -1));
            List.Append(std::move(Item));
        }
    }
    UI->NameCacheTransfer(ToXML, FindTransferNode(Clip, "ClipboardCache", -1));
}

} // namespace

void ClipboardTransfer(bool ToXML, TXmlNode Node)
{
    TXmlNode Clip = FindTransferNode(Node, "Clipboard", -1);
    try {
        TransferClipboardContents(ToXML, Clip);
    } catch (const std::exception&) {
        // Items appended before the failure go too, so half a list does not remain.
        if (!ToXML)
            UI->ClipBoardClear();
        else if (Clip)
            Clip.Parent().RemoveChild(Clip);
    }
}
