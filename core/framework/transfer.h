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
#include "core/framework/krxml.h"
#include "core/framework/ondemand.h"

#include <QtCore/QAnyStringView>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// Body: 4 bytes. XML: decimal.
void TransferInteger(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value, int32_t Default = 0);
// Body: 8 bytes. XML: decimal.
void TransferInt64(bool ToXML, TXmlNode Node, QAnyStringView Key, int64_t& Value, int64_t Default = 0);
// Body: 4 bytes as TransferInteger. XML: unsigned decimal.
void TransferCardinal(bool ToXML, TXmlNode Node, QAnyStringView Key, uint32_t& Value, uint32_t Default = 0);
// A colour value: TransferInteger with default 0.
void TransferColour(bool ToXML, TXmlNode Node, QAnyStringView Key, int32_t& Value);
// Body: 1 byte, 0 or 1. XML: "true" or "false"; reads "true"/"false" in any
// case or a number (0 false, others true).
void TransferBoolean(bool ToXML, TXmlNode Node, QAnyStringView Key, bool& Value, bool Default = false);
// A one-byte enumeration. Body: 1 byte. XML: decimal, always written; a
// missing or unreadable element reads as 0.
void TransferByte(bool ToXML, TXmlNode Node, QAnyStringView Key, uint8_t& Value);
// Body: wide text when writing and when reading data version 220 on,
// chunked one-byte text when reading a version below 220. XML: the text.
void TransferString(bool ToXML, TXmlNode Node, QAnyStringView Key, QString& Value,
                    const QString& Default = QString());
// A day-count date and time. Body: 8 bytes. XML: "2024-01-31T09:05:07Z",
// always written; a missing or unreadable element reads as 0.
void TransferDateTime(bool ToXML, TXmlNode Node, QAnyStringView Key, double& Value);
// Money as TransferString of its text: empty when equal to Default, else the
// plain text ("12.5"); an empty text reads as Default. A text in the body
// that is no amount is a read error; in XML it reads as Default.
void TransferCurrency(bool ToXML, TXmlNode Node, QAnyStringView Key, Currency& Value,
                      Currency Default = Currency());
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
