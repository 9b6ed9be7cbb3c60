/*
 * Moves single fields between an object and one of two stores: the binary stream of
 * kr::Streaming() or the child elements of an XML node. Despite its name, ToXML gives the
 * direction for both stores: true writes, false reads. Each primitive asks for the stream first
 * and ignores the node when there is one; otherwise a nil node ends the call and the two XML
 * helpers do the work. The later routines find or append the elements that hold child objects and
 * list items, and write plain exports.
 */
#include "core/framework/transfer.h"

#include "core/framework/krstream.h"
#include "core/framework/streaming.h"

#include <QtCore/QHash>

#include <iterator>

namespace {

// Texts below this data version are chunked one-byte text in the body.
constexpr int KrTransferWideTextVersion = kr::detail::WideTextVersion;

// Null means the XML form. The primitives ask anew on each call, so setting or clearing the stream
// switches the form from the next field on.
kr::ByteStream* KrTransferBuffer()
{
    return kr::Streaming().Streaming_MS();
}

// Writes the element when the value is not the default; removes one left
// from an earlier write when it is.
void KrTransferWriteXml(TXmlNode Node, QAnyStringView Key, bool IsDefault, const QString& Text)
{
    TXmlNode Child = Node.FindChild(Key);
    if (IsDefault) {
        if (Child)
            Node.RemoveChild(Child);
        return;
    }
    // An element already there is reused, so writing the same key twice leaves one element with
    // the newer text.
    if (!Child)
        Child = Node.AppendChild(Key);
    Child.SetText(Text);
}

// The element's text, or false when there is none.
bool KrTransferReadXml(TXmlNode Node, QAnyStringView Key, QString& Text)
{
    // An element with no text still counts as found. Callers can so tell an empty text from a
    // missing element.
    const TXmlNode Child = Node.FindChild(Key);
    if (!Child)
        return false;
    Text = Child.Text();
    return true;
}

} // namespace

// Null, the state at thread start, means texts pass unseen. Each thread has its own, so a scope
// opened on one thread leaves transfers on the others alone.
constinit thread_local TTransferTextHook* kr::detail::TransferTextHook = nullptr;

void kr::detail::TransferInteger(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value, int32_t Default)
{
    // Default plays no part in the body: with no tag to show a gap, a value equal to it must still
    // take its four bytes or every later field would be read from the wrong position.
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML)
            Stream->WriteInt32(Value);
        else
            Value = Stream->ReadInt32();
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, QString::number(Value));
        return;
    }
    QString Text;
    bool Ok = false;
    // Ok stays false when the element is missing, so that case and unreadable text both end in
    // Default. " 42 " reads as 42; "abc" and "3000000000", which is beyond 32 signed bits, read as
    // Default.
    const int32_t Read = KrTransferReadXml(Node, Key, Text) ? Text.trimmed().toInt(&Ok) : 0;
    Value = Ok ? Read : Default;
}

void kr::detail::TransferInt64(bool ToXML, TXmlNode Node, QAnyStringView Key, int64_t& Value, int64_t Default)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML)
            Stream->WriteInt64(Value);
        else
            Value = Stream->ReadInt64();
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, QString::number(Value));
        return;
    }
    QString Text;
    bool Ok = false;
    const int64_t Read = KrTransferReadXml(Node, Key, Text) ? Text.trimmed().toLongLong(&Ok) : 0;
    Value = Ok ? Read : Default;
}

void kr::detail::TransferCardinal(bool ToXML, TXmlNode Node, QAnyStringView Key, uint32_t& Value, uint32_t Default)
{
    if (KrTransferBuffer()) {
        // The body holds the same 32 bits as a signed number: 4294967295 travels as -1 and casts
        // back unchanged. XML needs its own branch below, as it stores the unsigned decimal text.
        int32_t Signed = static_cast<int32_t>(Value);
        kr::detail::TransferInteger(ToXML, Node, Key, Signed, static_cast<int32_t>(Default));
        if (!ToXML)
            Value = static_cast<uint32_t>(Signed);
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, QString::number(Value));
        return;
    }
    QString Text;
    bool Ok = false;
    const uint32_t Read = KrTransferReadXml(Node, Key, Text) ? Text.trimmed().toUInt(&Ok) : 0;
    Value = Ok ? Read : Default;
}

void TransferColour(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value)
{
    // Colour 0 equals the default, so in XML it leaves no element.
    TransferInteger(ToXML, Node, Key, Value, 0);
}

void kr::detail::TransferBoolean(bool ToXML, TXmlNode Node, QAnyStringView Key, bool& Value, bool Default)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML)
            Stream->WriteBoolean(Value);
        else
            Value = Stream->ReadBoolean();
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, Value ? QStringLiteral("true") : QStringLiteral("false"));
        return;
    }
    QString Text;
    // Set before anything is parsed, so a missing element or a text that is neither a word nor a
    // number keeps the default. "2" gives true, "0" false, "maybe" the default.
    Value = Default;
    if (!KrTransferReadXml(Node, Key, Text))
        return;
    const QString T = Text.trimmed();
    if (T.compare(u"true", Qt::CaseInsensitive) == 0) {
        Value = true;
    } else if (T.compare(u"false", Qt::CaseInsensitive) == 0) {
        Value = false;
    } else {
        bool Ok = false;
        const qlonglong Number = T.toLongLong(&Ok);
        if (Ok)
            Value = Number != 0;
    }
}

void kr::detail::TransferByte(bool ToXML, TXmlNode Node, QAnyStringView Key, uint8_t& Value)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML)
            Stream->WriteByte(Value);
        else
            Value = Stream->ReadByte();
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        // The false stands for "not the default": 0 is written as well, since this primitive has
        // no default to leave out.
        KrTransferWriteXml(Node, Key, false, QString::number(Value));
        return;
    }
    QString Text;
    bool Ok = false;
    const uint Read = KrTransferReadXml(Node, Key, Text) ? Text.trimmed().toUInt(&Ok) : 0;
    // The range is checked before narrowing, as 257 would otherwise wrap to 1. It reads as 0
    // instead.
    Value = (Ok && Read <= 255) ? static_cast<uint8_t>(Read) : 0;
}

// The hook in force is saved before the body replaces it, so scopes nest. They must close in
// reverse order of opening, or an outer hook is put back too early.
TTransferTextScope::TTransferTextScope(TTransferTextHook* Hook) : FPrevious(kr::detail::TransferTextHook)
{
    kr::detail::TransferTextHook = Hook;
}

TTransferTextScope::~TTransferTextScope()
{
    kr::detail::TransferTextHook = FPrevious;
}

void kr::detail::TransferString(bool ToXML, TXmlNode Node, QAnyStringView Key, QString& Value, const QString& Default)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML) {
            // Called before the write and given the field itself, so a change made by the hook
            // goes into both the object and the body.
            if (kr::detail::TransferTextHook)
                kr::detail::TransferTextHook->Text(Key, Value, true);
            Stream->WriteWideText(Value);
        } else if (kr::Streaming().StreamingVersion() < KrTransferWideTextVersion) {
            Value = Stream->ReadChunkedText();
        } else {
            Stream->ReadWideText(Value);
        }
        // Runs after either text form has been read, so the hook sees old and new versions alike
        // and can still replace the text. The inline shortcut for empty texts steps aside while a
        // hook is set, so these arrive here too.
        if (!ToXML && kr::detail::TransferTextHook)
            kr::detail::TransferTextHook->Text(Key, Value, false);
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, Value);
        return;
    }
    QString Text;
    // Unlike the numbers, the text is not trimmed, since its spaces are content. An element that
    // is present but empty gives an empty text, not Default.
    Value = KrTransferReadXml(Node, Key, Text) ? Text : Default;
}

void kr::detail::ClearText(QString& Text)
{
    Text = QString();
}

void kr::detail::TransferDateTime(bool ToXML, TXmlNode Node, QAnyStringView Key, double& Value)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        if (ToXML)
            Stream->WriteDateTime(Value);
        else
            Value = Stream->ReadDateTime();
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        // There is no default to compare with, so a date of 0 is written too.
        KrTransferWriteXml(Node, Key, false, kr::FormatXmlDateTime(Value));
        return;
    }
    QString Text;
    double Read = 0;
    Value = (KrTransferReadXml(Node, Key, Text) && kr::ParseXmlDateTime(Text, Read)) ? Read : 0;
}

void kr::detail::TransferCurrency(bool ToXML, TXmlNode Node, QAnyStringView Key, Currency& Value, Currency Default)
{
    if (kr::ByteStream* Stream = KrTransferBuffer()) {
        // An amount's text goes straight between the stream and a buffer.
        char16_t Buffer[64];
        if (ToXML) {
            // An amount equal to Default is stored as an empty text and comes back as the reader's
            // own Default. Writer and reader must therefore pass the same one.
            const int Length = Value == Default ? 0 : Value.WritePlainText(Buffer);
            Stream->WriteWideText(QStringView(Buffer, Length));
            return;
        }
        QString Long;
        // Only a view into Buffer or Long, which is why Long is declared out here: it must outlive
        // the branch that fills it.
        QStringView Text;
        if (kr::Streaming().StreamingVersion() < KrTransferWideTextVersion) {
            Long = Stream->ReadChunkedText();
            Text = Long;
        } else {
            // A length of 0 or more means the text is in Buffer; a negative one means it is in
            // Long.
            const int32_t Length = Stream->ReadWideText(Buffer, std::size(Buffer), Long);
            Text = Length >= 0 ? QStringView(Buffer, Length) : QStringView(Long);
        }
        if (Text.isEmpty()) {
            Value = Default;
        } else if (!Currency::TryParsePlain(Text, Value)) {
            // A bad amount is reported to the stream rather than read as Default as in XML. The
            // message quotes at most 40 characters of it.
            Stream->Fail(QStringLiteral("reading the amount of %1: \"%2\" is no amount")
                             .arg(Key.toString(), Text.left(40).toString()));
        }
        return;
    }
    if (!Node)
        return;
    if (ToXML) {
        KrTransferWriteXml(Node, Key, Value == Default, Value.ToPlainText());
        return;
    }
    QString Text;
    Currency Read;
    if (KrTransferReadXml(Node, Key, Text) && !Text.isEmpty() && Currency::TryParsePlain(Text, Read))
        Value = Read;
    else
        Value = Default;
}

void TransferStrings(bool ToXML, TXmlNode Node, QAnyStringView Key, QStringList& List)
{
    kr::ByteStream* Stream = KrTransferBuffer();
    // Leaves before the list is touched: with nothing to read from, a read keeps the old entries.
    if (!Stream && !Node)
        return;
    const QString CountKey = Key.toString() + QStringLiteral("Count");
    // Holds the size for writing; a read overwrites it. In XML a size of 0 is the default, so an
    // empty list leaves no count element.
    int32_t Count = static_cast<int32_t>(List.size());
    TransferInteger(ToXML, Node, CountKey, Count, 0);
    if (Stream) {
        if (ToXML) {
            // The items are taken by reference because TransferString may hand them to the hook,
            // which can change them in the list.
            for (QString& Text : List)
                TransferString(true, Node, u"Item", Text);
            return;
        }
        List.clear();
        // Every text takes a byte at least (chunked) or four (wide).
        Stream->CheckCount(Count, kr::Streaming().StreamingVersion() < KrTransferWideTextVersion ? 1 : 4,
                           u"a text list");
        for (int32_t I = 0; I < Count; ++I) {
            QString Text;
            TransferString(false, Node, u"Item", Text);
            List.append(Text);
        }
        return;
    }
    if (ToXML) {
        // Items carry no key to match them by, so the old ones go first. Otherwise writing two
        // texts over three would leave five.
        for (TXmlNode Old : Node.FindChildren(u"Item"))
            Node.RemoveChild(Old);
        for (const QString& Text : List)
            Node.AppendChild(u"Item").SetText(Text);
        return;
    }
    List.clear();
    for (TXmlNode Item : Node.FindChildren(u"Item")) {
        // The count is an upper limit: a count of 2 with three items reads two, a count of 3 with
        // two items also reads two. A missing count reads as 0 and so gives an empty list.
        if (List.size() >= Count)
            break;
        List.append(Item.Text());
    }
}

namespace {

// The KRID an item element holds; a missing or unreadable one reads as 0.
qlonglong StoredKrid(TXmlNode Child)
{
    bool Ok = false;
    const TXmlNode Id = Child.FindChild(u"KRID");
    const qlonglong Read = Id ? Id.Text().trimmed().toLongLong(&Ok) : 0;
    return Ok ? Read : 0;
}

TXmlNode AppendWithKrid(TXmlNode ParentNode, QAnyStringView Name, int64_t ID)
{
    TXmlNode Created = ParentNode.AppendChild(Name);
    Created.AppendChild(u"KRID").SetText(QString::number(ID));
    return Created;
}

// Element names compare ignoring ASCII case, as the node searches do.
QString FoldedName(QAnyStringView Name)
{
    // Only A to Z are moved, by 32 places: "Item" becomes "item", while an accented capital stays.
    // Folding more letters would merge names that the node searches keep apart.
    QString Folded = Name.toString();
    for (QChar& C : Folded)
        if (C >= u'A' && C <= u'Z')
            C = QChar(C.unicode() + (u'a' - u'A'));
    return Folded;
}

} // namespace

TXmlNode FindTransferNode(TXmlNode ParentNode, QAnyStringView Name, int64_t ID)
{
    // Callers can pass the nil node straight on: with a stream set the primitives ignore it, and
    // without one they do nothing.
    if (KrTransferBuffer() || !ParentNode)
        return TXmlNode();
    // This search goes through all levels below the parent, while the search by KRID further down
    // looks at direct children only.
    if (ID == -1) {
        if (TXmlNode Found = ParentNode.FindDescendant(Name))
            return Found;
        return ParentNode.AppendChild(Name);
    }
    for (TXmlNode Child : ParentNode.FindChildren(Name))
        if (StoredKrid(Child) == ID)
            return Child;
    // The direction is not known here, so a lookup made for reading appends as well. ID 0 also
    // matches a child without a "KRID", as that reads as 0.
    return AppendWithKrid(ParentNode, Name, ID);
}

struct TTransferNodeIndex::TTable
{
    // The key pairs the folded name with the KRID, so items of different names may share a number.
    QHash<std::pair<QString, qlonglong>, TXmlNode> Nodes;
};

TTransferNodeIndex::TTransferNodeIndex(TXmlNode ListNode) : FListNode(ListNode) {}

// Defined here, where TTable is complete, because the unique_ptr has to delete it.
TTransferNodeIndex::~TTransferNodeIndex() = default;

TXmlNode TTransferNodeIndex::Find(QAnyStringView Name, int64_t ID)
{
    // An ID of -1 searches deeper levels, which the table of direct children cannot answer.
    if (ID == -1 || KrTransferBuffer() || !FListNode)
        return FindTransferNode(FListNode, Name, ID);
    if (!FTable) {
        FTable = std::make_unique<TTable>();
        for (TXmlNode Child = FListNode.FirstChild(); Child; Child = Child.NextSibling()) {
            std::pair<QString, qlonglong> Key{FoldedName(Child.Name()), StoredKrid(Child)};
            // QHash::insert replaces an equal key, which would return the last of two duplicates
            // where FindTransferNode returns the first.
            if (!FTable->Nodes.contains(Key)) // the first one wins
                FTable->Nodes.insert(std::move(Key), Child);
        }
    }
    std::pair<QString, qlonglong> Key{FoldedName(Name), ID};
    if (const auto Found = FTable->Nodes.constFind(Key); Found != FTable->Nodes.cend())
        return Found.value();
    TXmlNode Created = AppendWithKrid(FListNode, Name, ID);
    // Without this entry a second lookup of the same name and ID would append a twin.
    FTable->Nodes.insert(std::move(Key), Created);
    return Created;
}

TXmlNode AddNodeWithAttribute(TXmlNode Node, QAnyStringView Name, QAnyStringView AttrName, const QString& AttrValue)
{
    TXmlNode Child = Node.AppendChild(Name);
    Child.SetAttribute(AttrName, AttrValue);
    return Child;
}

TXmlNode AddNodeWithId(TXmlNode Node, QAnyStringView Name, int64_t Id)
{
    return AddNodeWithAttribute(Node, Name, u"Id", QString::number(Id));
}

TXmlNode AddNodeWithText(TXmlNode Node, QAnyStringView Name, const QString& Text)
{
    return Node.AppendChild(Name, Text);
}

void WriteNodeString(TXmlNode Node, QAnyStringView Name, const QString& Value)
{
    Node.SetChildText(Name, Value);
}

void WriteNodeStringIfSet(TXmlNode Node, QAnyStringView Name, const QString& Value)
{
    // An empty value does not clear anything: a child that is already there keeps its text.
    if (!Value.isEmpty())
        WriteNodeString(Node, Name, Value);
}

void WriteNodeMoney(TXmlNode Node, QAnyStringView Name, Currency Value)
{
    if (!Value.IsZero())
        WriteNodeString(Node, Name, Value.ToPlainText());
}

void WriteNodeBoolean(TXmlNode Node, QAnyStringView Name, bool Value)
{
    WriteNodeString(Node, Name, Value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool ReadNodeBoolean(TXmlNode Node, QAnyStringView Name)
{
    const TXmlNode Child = Node.FindChild(Name);
    if (!Child)
        return false;
    const QString Text = Child.Text();
    // The text is compared untrimmed and numbers are not understood: "1" is false here, though
    // TransferBoolean reads it as true.
    for (const char16_t* Yes : {u"true", u"yes", u"t", u"y"})
        if (Text.compare(QStringView(Yes), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
