// An import mapping: how the columns of a CSV file or a worksheet that
// another system exported map to the program's fields, what a row holds,
// where the data starts and which rows are comments. The program's own
// import layouts (versions 1.0 to 2.3) are mappings too, built here.
//
// The user's mappings live in "Import Mapping.xml" in the settings folder;
// the same format carries mappings between installations, so a file read
// here is outside input: its numbers are bounded and it is read with no DTD
// and no entity expansion.
#pragma once

#include "import/importtypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class TXmlNode;

// What one row of an import holds.
enum TIMapType : uint8_t { imtAttendance = 0, imtDisbursement = 1, imtEither = 2, imtComposite = 3 };

QString MapTypeToStr(TIMapType Value);
// "Attendance", "Disbursement", "Either", "Composite" in any case; anything
// else is imtAttendance.
TIMapType StrToMapType(const QString& Text);

// One column definition: a field name of the program and the column (from 1)
// of the import row that holds it.
struct TColumnDef
{
    QString Name;
    int Column = 0;
    friend bool operator==(const TColumnDef&, const TColumnDef&) = default;
};
using TColumnDefs = QList<TColumnDef>;

class TkrImportMapping;
using TkrImportMappingList = std::vector<std::unique_ptr<TkrImportMapping>>;

class TkrImportMapping
{
public:
    // Limits on the numbers of a mapping file.
    static constexpr int ColumnLimit = 16384;
    static constexpr int StartRowLimit = 1048576;
    static constexpr int TimeToMinutesLimit = 1440;
    // A mappings file larger than this is refused unread.
    static constexpr qint64 MaxFileBytes = qint64(4) * 1024 * 1024;

    // --- Construction: the empty custom layout of attendance rows.
    TkrImportMapping();
    void Assign(const TkrImportMapping& Source);
    // Resets every field and builds the default layout of a version (empty
    // for ifvUNDEF and ifvCustom); ImportVersionCode is kept.
    void LoadDefault(TIMapType imaptype, TImportFileVersion vers);

    // --- The program's mappable fields of a version, appended to sl.
    static void GetAttendanceFields(QStringList& sl, TImportFileVersion vers);
    static void GetDisbursementFields(QStringList& sl, TImportFileVersion vers);
    static void GetCompositeFields(QStringList& sl, TImportFileVersion vers);
    static void GetAllFields(QStringList& sl, TImportFileVersion vers);

    // --- One import row (sl: its fields, column 1 first). bIsDisb reads it
    // through the disbursement layout of an either-row mapping.
    // The trimmed value of the field; empty when unmapped or outside the row.
    QString GetField(const QString& fieldname, const QStringList& sl, bool bIsDisb) const;
    // The row's notes: the "Note" columns, then (AddColumnsAsNotes) every
    // non-blank field right of the highest mapped column.
    void GetNotes(const QStringList& sl, QStringList& slout, bool bIsDisb) const;
    // The columns GetNotes reads, found once for the rows of a whole file.
    struct TNoteColumns
    {
        QList<int> Notes; // the "Note" columns, in the layout's order
        int MaxColumn = 0;
    };
    TNoteColumns NoteColumns(bool bIsDisb) const;
    void GetNotes(const QStringList& sl, const TNoteColumns& Columns, QStringList& slout) const;
    bool IsComment(const QString& s) const;
    // The highest column of the layout in use; 0 when it is empty.
    int MaxColumn(bool bIsDisb) const;
    bool IsAttendanceRow(const QStringList& sl) const;
    bool IsDisbursementRow(const QStringList& sl) const;
    bool IsEmbeddedDisbursementRow(const QStringList& sl) const;
    bool IsKnownRowType(const QStringList& sl) const;
    // The three answers above at once.
    struct TRowKinds
    {
        bool Attendance = false;
        bool Disbursement = false;
        bool Embedded = false;
        bool Known() const { return Attendance || Disbursement || Embedded; }
    };
    TRowKinds RowKinds(const QStringList& sl) const;

    // --- Persistence
    // Reads one "Mapping" element into this mapping (the lists are added to,
    // not cleared).
    void Load(const TXmlNode& Node);
    // Writes the list to FileName (the user's mappings file when empty),
    // beside it and renamed over it; on failure the user is told and false
    // comes back (the mappings in memory are unchanged).
    static bool SaveMappingsToXML(const TkrImportMappingList& MapList, const QString& FileName = QString());
    // The file's bytes as SaveMappingsToXML writes them.
    static QByteArray MappingsXML(const TkrImportMappingList& MapList);
    // Replaces the list by every mapping of FileName (the user's mappings
    // file when empty); false when the root holds an element that is not a
    // "Mapping". A missing file gives an empty list and true. A file that
    // cannot be read, is too large or is damaged raises EkrImportError
    // naming the file; the file is never changed.
    static bool LoadMappingsFromXML(TkrImportMappingList& MapList, const QString& FileName = QString());

    // --- Fields
    QString MapName;
    TIMapType MapType = imtAttendance;
    TImportFileVersion ImportVersionCode = ifvUNDEF;
    // For imtEither: the layout of attendance rows.
    TColumnDefs ColumnDefs;
    // For imtEither only: the layout of disbursement rows.
    TColumnDefs ExtraColumnDefs;
    int StartRow = 1;
    int TimeToMinutes = 1;
    bool AddColumnsAsNotes = true;
    int WorkSheetIndex = 1;
    QString CommentPrefix;

private:
    const TColumnDefs& Layout(bool bIsDisb) const;
    // The first letter of the "Type" field through the attendance layout,
    // upper case; null when the field is empty.
    QChar TypeLetter(const QStringList& sl) const;
};

// The message shown when the mappings file cannot be written.
QString ImportMappingsSaveFailedMessage();
