// Conversions of recorded text for the formats it is written into: RTF
// (with an optional change of case), the HTML of rich spreadsheet cells or
// plain text from evaluated RTF, XML text and element names, CSV fields, and
// the note lines that go with exported work items.
//
// Data text is never markup: whatever comes from the case or the user is
// escaped by these routines at the point where it is written.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Escapes "\", "{" and "}" as "\'5c", "\'7b" and "\'7d", CR LF as "\line ",
// tab as "\tab " and the character 2 as "-". The first character of CaseCode
// changes case: "a" lower, "A" upper (the inserted control words stay lower
// case), "S"/"s" sentence case, "W"/"w" word case (the lower-case codes also
// lower the rest of each word); anything else leaves the case.
// Non-ASCII characters are left for the RTF writer to encode.
QString RTFEscape(const QString& Text, const QString& CaseCode = QString());
// Whether RTFEscape changes the case of text with CaseCode. Where it does
// not, text without special characters (kr::HasRTFSpecialChars, NonAscii
// false) comes back as it is.
bool RTFEscapeChangesCase(const QString& CaseCode);

namespace kr {
// Whether Text holds a character that data text written into RTF may need
// escaped: a control character (below 32), a backslash or a brace, and
// with NonAscii any character above 127 too. Most data text holds none.
bool HasRTFSpecialChars(QStringView Text, bool NonAscii);
} // namespace kr

// The HTML of a rich spreadsheet cell (Tags) or plain text (no Tags) from
// the RTF of an evaluated phrase. Bold, italic, underline and font size of a
// first-level group become tags, "\par" and "\line" become "<br>"; with
// Tags the text is HTML-escaped. The escapes RTFEscape makes come back as
// their characters in both forms.
QString RTFToHTML(const QString& Text, bool Tags);

// An RTF font size in half points as an HTML font size 1 to 7.
int HTMLFontSize(int HalfPoints);

// The text holds "{\", "\line" or "\par".
bool ContainsRTFCodes(const QString& Text);

// "&", "<", ">", "'" and '"' as character entities.
QString XMLEscape(const QString& Text);

// An element name from a caption: spaces and "&" removed, a leading digit
// spelt as a word ("3rd" gives "Threerd"), en dashes as "-", and every
// character no XML name may hold as "_".
QString XMLElementName(const QString& Caption);

// A CSV field: quoted, with inner quotes doubled, when it holds a comma, a
// double quote, CR or LF; otherwise unchanged.
QString QuoteIfComma(const QString& Text);

// What AddItemNotes reads of a work item.
enum class TNotedItemKind { Other, Attendance, Disbursement, Routine };

struct TItemNote
{
    QString Text;
    bool Private = false;
};

class TNotedItem
{
public:
    virtual ~TNotedItem() = default;

    virtual TNotedItemKind NotedItemKind() const = 0;
    // The name of the list that holds the item.
    virtual QString ListName() const = 0;
    virtual QString DateText() const = 0;
    virtual QString Description() const = 0;
    virtual QString TimeText() const = 0;
    // The amount as currency text.
    virtual QString AmountText() const = 0;
    virtual QString FeeEarnerName() const = 0;
    // The item's notes in their order.
    virtual QList<TItemNote> ItemNotes() const = 0;
};

// Adds one RTF line per note of Item that is not private, each after a
// prefix saying which item it belongs to when Prefix is set; nothing when
// the export wizard does not export notes.
void AddItemNotes(QStringList& Lines, const TNotedItem& Item, bool Prefix);
