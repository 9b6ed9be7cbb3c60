// The field transfer of every persistent class: one primitive per field,
// called in a fixed order from the class's XMLTransfer(ToXML, Node), serves
// two forms:
// - the binary body, while the streaming buffer is set (kr::Streaming()):
//   each primitive writes or reads its value at the buffer's position, with
//   no name, tag or length; the reader must call the same primitives in the
//   same order under the same version gates as the writer;
// - XML otherwise: each primitive writes or reads the child element of Node
//   named by the key (names compared ignoring case). Where a primitive takes
//   a default, the element is written only when the value differs from it
//   (an element left from an earlier write is removed then, so writing into
//   an existing document updates it), and a missing element reads as the
//   default. Unreadable text reads as the default too.
// With no buffer and a nil Node nothing happens.
//
// Money is written as text with '.' and no grouping whatever the locale, and
// read with '.' or ','.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/ondemand.h"
#include "core/framework/streaming.h"

#include <QtCore/QAnyStringView>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

class TTransferTextHook;

namespace kr::detail {
// The primitives below whole: the XML form, writing, and every read of the
// body the inline parts leave to them.
void TransferInteger(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value, int32_t Default);
void TransferInt64(bool ToXML, TXmlNode Node, QAnyStringView Key, int64_t& Value, int64_t Default);
void TransferCardinal(bool ToXML, TXmlNode Node, QAnyStringView Key, uint32_t& Value, uint32_t Default);
void TransferBoolean(bool ToXML, TXmlNode Node, QAnyStringView Key, bool& Value, bool Default);
void TransferByte(bool ToXML, TXmlNode Node, QAnyStringView Key, uint8_t& Value);
void TransferString(bool ToXML, TXmlNode Node, QAnyStringView Key, QString& Value, const QString& Default);
void TransferDateTime(bool ToXML, TXmlNode Node, QAnyStringView Key, double& Value);
void TransferCurrency(bool ToXML, TXmlNode Node, QAnyStringView Key, Currency& Value, Currency Default);
// Text = QString(), out of line (the inline parts read into fresh fields).
void ClearText(QString& Text);

// The body being read, or nullptr when the transfer is no body read. A body
// holds millions of fields: the primitives read theirs inline, without a
// call per field.
[[gnu::always_inline]] inline ByteStream* BodyBeingRead(bool ToXML) noexcept
{
    return ToXML ? nullptr : Streaming().Streaming_MS();
}

// The body being read when its texts are wide text, no hook sees them and
// the next one is empty: the case of most text fields of an item.
// The empty text's count is then passed over.
[[gnu::always_inline]] inline ByteStream* BodyAtEmptyText(bool ToXML);

// A number read with the stream's Read while the body is read, else the
// General transfer.
template <auto Read, typename T, typename... Rest>
[[gnu::always_inline]] inline void ReadOrTransfer(void (*General)(bool, TXmlNode, QAnyStringView, T&, Rest...),
                                                  bool ToXML, TXmlNode Node, QAnyStringView Key, T& Value,
                                                  Rest... Default)
{
    if (ByteStream* Stream = BodyBeingRead(ToXML))
        Value = (Stream->*Read)();
    else
        General(ToXML, Node, Key, Value, Default...);
}
} // namespace kr::detail

// Body: 4 bytes. XML: decimal.
[[gnu::always_inline]] inline void TransferInteger(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value,
                                                   int32_t Default = 0)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadInt32>(&kr::detail::TransferInteger,
                                                           ToXML, Node, Key, Value, Default);
}
// Body: 8 bytes. XML: decimal.
[[gnu::always_inline]] inline void TransferInt64(bool ToXML, TXmlNode Node, QAnyStringView Key, int64_t& Value,
                                                 int64_t Default = 0)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadInt64>(&kr::detail::TransferInt64,
                                                           ToXML, Node, Key, Value, Default);
}
// Body: 4 bytes as TransferInteger. XML: unsigned decimal.
[[gnu::always_inline]] inline void TransferCardinal(bool ToXML, TXmlNode Node, QAnyStringView Key, uint32_t& Value,
                                                    uint32_t Default = 0)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadCardinal>(&kr::detail::TransferCardinal,
                                                              ToXML, Node, Key, Value, Default);
}
// A colour value: TransferInteger with default 0.
void TransferColour(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value);
// Body: 1 byte, 0 or 1. XML: "true" or "false"; reads "true"/"false" in any
// case or a number (0 false, others true).
[[gnu::always_inline]] inline void TransferBoolean(bool ToXML, TXmlNode Node, QAnyStringView Key, bool& Value,
                                                   bool Default = false)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadBoolean>(&kr::detail::TransferBoolean,
                                                             ToXML, Node, Key, Value, Default);
}
// A one-byte enumeration. Body: 1 byte. XML: decimal, always written; a
// missing or unreadable element reads as 0.
[[gnu::always_inline]] inline void TransferByte(bool ToXML, TXmlNode Node, QAnyStringView Key, uint8_t& Value)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadByte>(&kr::detail::TransferByte, ToXML, Node, Key, Value);
}
// Body: wide text when writing and when reading data version 220 on,
// chunked one-byte text when reading a version below 220. XML: the text.
[[gnu::always_inline]] inline void TransferString(bool ToXML, TXmlNode Node, QAnyStringView Key, QString& Value,
                                                  const QString& Default = QString())
{
    if (!kr::detail::BodyAtEmptyText(ToXML))
        kr::detail::TransferString(ToXML, Node, Key, Value, Default);
    else if (!Value.isNull())
        kr::detail::ClearText(Value);
}
// A day-count date and time. Body: 8 bytes. XML: "2024-01-31T09:05:07Z",
// always written; a missing or unreadable element reads as 0.
[[gnu::always_inline]] inline void TransferDateTime(bool ToXML, TXmlNode Node, QAnyStringView Key, double& Value)
{
    kr::detail::ReadOrTransfer<&kr::ByteStream::ReadDateTime>(&kr::detail::TransferDateTime, ToXML, Node, Key, Value);
}
// Money as TransferString of its text: empty when equal to Default, else the
// plain text ("12.5"); an empty text reads as Default. A text in the body
// that is no amount is a read error; in XML it reads as Default.
[[gnu::always_inline]] inline void TransferCurrency(bool ToXML, TXmlNode Node, QAnyStringView Key, Currency& Value,
                                                    Currency Default = Currency())
{
    if (kr::detail::BodyAtEmptyText(ToXML))
        Value = Default;
    else
        kr::detail::TransferCurrency(ToXML, Node, Key, Value, Default);
}
// A count under the key followed by "Count" (TransferInteger, default 0),
// then each text: in the body by TransferString, in XML one child element
// "Item" per text, in order. Reading empties the list first.
void TransferStrings(bool ToXML, TXmlNode Node, QAnyStringView Key, QStringList& List);

namespace kr {
// A text of a block of fields made on demand, stored under Key as
// TransferString stores a field; reading one that is empty makes no block.
template <class Block>
void TransferOnDemandText(bool ToXML, TXmlNode Node, QAnyStringView Key, TOnDemand<Block>& Fields,
                          QString Block::*Field)
{
    // An empty text read into no block leaves it unmade, with no text made
    // and compared.
    if (!Fields.Made() && kr::detail::BodyAtEmptyText(ToXML))
        return;
    QString Value = ToXML || Fields.Made() ? Fields.Get().*Field : QString();
    TransferString(ToXML, Node, Key, Value);
    if (!ToXML)
        Fields.Store(Field, std::move(Value));
}
} // namespace kr

// Sees every text the body transfer writes or reads on this thread, in
// transfer order, while a TTransferTextScope is open: the redaction collects
// the texts as the body is written and hands the rewritten ones back as the
// copy is read. Only TransferString's texts pass (list items too); amounts,
// dates and numbers never do.
class TTransferTextHook
{
public:
    virtual ~TTransferTextHook() = default;
    // Writing: Value is the object's own field. Reading: the text just read,
    // before it is stored in the field.
    virtual void Text(QAnyStringView Key, QString& Value, bool Writing) = 0;
};

// Sets the hook of this thread for its lifetime, putting back the one before.
class TTransferTextScope
{
public:
    explicit TTransferTextScope(TTransferTextHook* Hook);
    ~TTransferTextScope();
    TTransferTextScope(const TTransferTextScope&) = delete;
    TTransferTextScope& operator=(const TTransferTextScope&) = delete;

private:
    TTransferTextHook* FPrevious;
};

namespace kr::detail {
// The hook of this thread, set by TTransferTextScope.
extern constinit thread_local TTransferTextHook* TransferTextHook;

// The version from which the body holds texts as wide text.
inline constexpr int WideTextVersion = 220;

[[gnu::always_inline]] inline ByteStream* BodyAtEmptyText(bool ToXML)
{
    ByteStream* Stream = BodyBeingRead(ToXML);
    if (Stream && Streaming().StreamingVersion() >= WideTextVersion && !TransferTextHook
        && Stream->SkipEmptyWideText())
        return Stream;
    return nullptr;
}
} // namespace kr::detail

// One-byte enumerations stored by their ordinal values.
template <typename E>
    requires std::is_enum_v<E>
void TransferByte(bool ToXML, TXmlNode Node, QAnyStringView Key, E& Value)
{
    uint8_t Byte = static_cast<uint8_t>(Value);
    TransferByte(ToXML, Node, Key, Byte);
    if (!ToXML)
        Value = static_cast<E>(Byte);
}

// The element in which a child object or a list item is transferred: nil
// while the streaming buffer is set or without a parent. ID -1: the first
// element named Name among the descendants, depth-first. Other IDs: the
// first direct child named Name whose "KRID" child reads as ID (a missing
// "KRID" reads as 0). When none is found, a new child Name is appended, with
// a "KRID" child holding ID unless ID is -1.
TXmlNode FindTransferNode(TXmlNode ParentNode, QAnyStringView Name, int64_t ID);

// FindTransferNode for many items of one list: the list element's children
// are read once into a table by name and KRID, so that writing a list of n
// items costs n lookups rather than n searches of the whole list. Each
// answer is the one FindTransferNode would give at that moment; elements it
// appends join the table. The list element's direct children must change
// only through this index while it is in use.
class TTransferNodeIndex
{
public:
    explicit TTransferNodeIndex(TXmlNode ListNode);
    ~TTransferNodeIndex();
    TTransferNodeIndex(const TTransferNodeIndex&) = delete;
    TTransferNodeIndex& operator=(const TTransferNodeIndex&) = delete;

    TXmlNode Find(QAnyStringView Name, int64_t ID);

private:
    struct TTable;
    TXmlNode FListNode;
    std::unique_ptr<TTable> FTable; // built on the first lookup by KRID
};

// Node routines of the XML exports and imports.
// Append a new child; nil on a nil node.
TXmlNode AddNodeWithAttribute(TXmlNode Node, QAnyStringView Name, QAnyStringView AttrName,
                              const QString& AttrValue);
TXmlNode AddNodeWithId(TXmlNode Node, QAnyStringView Name, int64_t Id);
TXmlNode AddNodeWithText(TXmlNode Node, QAnyStringView Name, const QString& Text);
// The direct child Name (found or appended) gets the text.
void WriteNodeString(TXmlNode Node, QAnyStringView Name, const QString& Value);
void WriteNodeStringIfSet(TXmlNode Node, QAnyStringView Name, const QString& Value);
// The plain text of the amount ("12.5"); nothing for 0.
void WriteNodeMoney(TXmlNode Node, QAnyStringView Name, Currency Value);
void WriteNodeBoolean(TXmlNode Node, QAnyStringView Name, bool Value);
// True for "true", "yes", "t" or "y" in any case; false otherwise or missing.
bool ReadNodeBoolean(TXmlNode Node, QAnyStringView Name);
