// The program's exchange of work with other programs: the output of a
// grid's contents to a CSV or XML file, headless (the grid frame hands over
// its visible cells row by row and the window's caption), and the reading
// of CSV files and workbooks that other systems export, line by line, field
// by field and cell by cell.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/krxml.h"
#include "core/framework/currency.h"
#include "import/importtypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

enum TImportPTAType : uint8_t;
enum TUTBMSCodeType : uint8_t;
class TBill;
class TkrDataList;
class TkrList;
class TKRWork;
class TPendingAttendance;
class TPendingDisbursement;
class TAttendance;
class TDisbursement;
class TFeeEarner;
class TKRTimedAttendance;
class TPart;
class TkrImportMapping;
class TXmlDocument;
class TXmlNode;
class QFile;
class QTemporaryDir;
class TExcelFile;
namespace kr {
class TOfficeConverter;
}

// One cell of a grid's output, with its flags.
struct TGridDataCell
{
    // The cell ends its row.
    static constexpr uint8_t LastInRow = 1;
    // A header cell only: in XML the column's element is left out of a row
    // whose cell is empty.
    static constexpr uint8_t OmitWhenEmpty = 2;

    QString Text;
    uint8_t Flags = 0;
};

class TCMSIO
{
public:
    TCMSIO();
    ~TCMSIO();
    TCMSIO(const TCMSIO&) = delete;
    TCMSIO& operator=(const TCMSIO&) = delete;

    // A progress report: the text to show; false asks the import to stop.
    using TOnProgressEvent = std::function<bool(const QString&)>;

    // --- The import pipeline, up to a validated work-data tree.
    // Sets the input, its kind (from the name) and import type, and resets
    // the version; true when the file opens for reading and no other
    // process holds a lock on it.
    bool SetInputFileName(const QString& FileName, bool ProcStep = false);
    static TImportFileType ImportFileTypefromName(const QString& FileName);
    // A CSV file or workbook whose first cell is no version marker.
    bool NeedsMapping();
    // The last opening of the input workbook failed; the user was told why.
    bool WorkbookOpenFailed() const { return FWorkbookOpenFailed; }
    void ApplyMap(const TkrImportMapping* Map);
    // Builds the work-data tree from the input; false clears Filename.
    bool ValidateFile();
    // XML input: the file loaded into the tree, its kind decided by its
    // content and checked against its schema; every failure is shown.
    bool ValidateXMLImport();
    // ftNBXML for a root ending in "Bill", ftKRXML when an element named
    // "Attendance" or "Disbursement" is anywhere, else ftUnknown.
    TImportFileType DetectXMLContent() const;
    // XML inputs larger than this are refused unread.
    static constexpr qint64 MaxXMLFileBytes = qint64(200) * 1024 * 1024;
    // The work-data namespace of the program ("http://" host "/ImportSchema").
    static QString WorkDataNamespace();
    // A work block's namespace that the import takes: any host with the
    // path "/ImportSchema", or the translation's own "urn:karvell".
    static bool IsWorkDataNamespace(const QString& Uri);

    // The default either-row layout of a version, "C" rows comments.
    void LoadDefaultMapping(TImportFileVersion Version);
    // Reads the rows of the CSV file or worksheet into the tree; every
    // failure is shown (with its line and item) and gives false.
    bool TranslateRowsToXML();
    TXmlDocument& XMLTree() { return *FXMLTree; }
    TkrImportMapping& Map() { return *TheMap; }

    // --- Work-data elements the translation and the output write.
    // "Phase" (2.0, with "ConditionalPhaseName" for "COND") or "PhaseCode"
    // (2.1 and later); nothing up to 1.2.
    static void WritePhaseElement(TXmlNode Item, const QString& Code, TImportFileVersion Version,
                                  const QString& ConPhaseName);
    // One "Note" per note that is not blank.
    static void WriteNotes(TXmlNode Item, const QStringList& Notes);
    // The phase of a bill's item in the form of Version(): nothing up to
    // 1.2; 2.0 its phase word ("COND" with the phase's name for contingent
    // phases); 2.1 and later its J-code, or the name of a contingent phase.
    void WriteWorkPhase(TXmlNode Item, int PhaseNumber);
    // The next child of Item after After (the first when After is nil)
    // named "Note" in any case; nil when there is none.
    static TXmlNode NextNoteElement(TXmlNode Item, TXmlNode After);

    // --- Time texts of imported items.
    static TImportTimeForm ImportTimeFormat(const QString& Text);
    static int ImportTimeToMinutes(const QString& Text);
    // Removes leading blanks and a leading minus; whether there was one.
    static bool StripNegativeSign(QString& Text);

    // --- The import run: the validated tree built into the current bill.
    // Drafting edition: into the bill's pending work; budgeting edition: a
    // new part "Imported <date time>" made current, into its documents and
    // disbursements. True when the run completed; false without a bill or
    // target list, or when it was cancelled.
    bool ImportToPending();
    // One run into the two lists (both needed); false when cancelled.
    // Nothing reaches the lists when cancelled; the flag is cleared, the
    // temporary lists freed and the summary reported on every path.
    bool ImportWork(TkrList* AttList, TkrList* DisbList);
    // Procedural steps from a two-column sheet (CSV or workbook): date and
    // description, a "Date" heading row skipped.
    bool ImportProceduralSteps();
    TkrList* GetDestAttList() const;
    TkrList* GetDestDisbList() const;
    int AttendanceCount() const { return FAttendanceCount; }
    int DisbursementCount() const { return FDisbursementCount; }
    int EmbeddedDisbCount() const { return FEmbeddedDisbCount; }

    // --- The import of an electronic bill (ftNBXML): the bill's details,
    // parts, team members, hearings and budget phases straight into the
    // current bill, its work into the temporary lists. Nothing without a
    // root.
    void LoadNBXMLFromTree(TXmlNode Root);
    // Orders Node's children by name (ignoring case), then by the whole
    // number of their "ID" attribute; equal ones keep document order.
    static void CompareNBNodes(TXmlNode Node);
    void ReadNBFrontSheet(TXmlNode Node);
    void ReadNBCertificates(TXmlNode Node);
    void ReadNBSynopsis(TXmlNode Node);
    void ReadNBPart(TXmlNode Node);
    void ReadNBChronology(TXmlNode Node);
    void ReadNBTeamMember(TXmlNode Node, TXmlNode Root);
    void ReadNBSAHearing(TXmlNode Node);
    void ReadNBBudgetPhase(TXmlNode Node);
    void ReadNBWork(TXmlNode Node);
    void ReadNBAttendance(TXmlNode Node);
    void ReadNBDisbursement(TXmlNode Node);
    // The part an element belongs to: by its "PartID", else by Date (when
    // given and AssignToParts is on); the budgeting edition's current part
    // otherwise. Null for none.
    TPart* FindNBPart(TXmlNode Node, const QString* DateText);
    // The place of a work line by its communication method; Short for a
    // routine item of standard length.
    static TkrDataType NBLocation(const QString& Method, const QString& Description, bool Short);

    // --- XML output of the work of chosen parts of the current bill, in
    // the work-data form of Version() (set with SetVersion).
    // Appends a part (by its index in the bill) to the parts written; an
    // index outside the bill's parts is skipped when writing.
    void AddOutputPart(int PartIndex);
    // Writes the chosen parts' work to OutputFileName(), checked against
    // the work-data schema first; false (and no file) when it does not
    // match or cannot be saved. The counts are told after the save.
    bool OutputAsXML();
    // The document OutputAsXML saves, as bytes (Windows-1252).
    QByteArray OutputXMLBytes();
    void WriteWorkBlock(TXmlNode Block);
    void WriteAttendanceItem(TXmlNode Block, TAttendance* Att, const QString& ActivityText, TkrDataType ListKind,
                             const QString& PartyName);
    void WriteDisbursementItem(TXmlNode Parent, TDisbursement* Disb, const QString& ActivityText,
                               TkrDataType ListKind, const QString& PartyName);
    // "1.0" ... "2.3", "Custom".
    static QString VersionText(TImportFileVersion Version);
    // The items written by the last output, and the lump sums it left out.
    int LumpSumsLeftOut() const { return FLumpSumsLeftOut; }
    // Set for a fault test: may change the document before it is checked.
    void SetOutputCheckHook(std::function<void(QByteArray&)> Hook) { FOutputCheckHook = std::move(Hook); }

    // --- Building the items of the tree (in the temporary lists).
    void WalkWorkTree(TXmlNode Node, TAttendance* Att);
    void BuildPendingAttendance(TXmlNode Node);
    void BuildPendingDisbursement(TXmlNode Node);
    void BuildEmbeddedDisbursement(TXmlNode Node, TAttendance* Att);
    void AssignImportedPhase(TKRWork* Item, TXmlNode Node);
    // The 2.0 phase words; -1 for none.
    static int CMSPhaseCode(const QString& Text);
    // -1 for none.
    int GuessPhaseFromText(const QString& Text) const;
    static bool PhaseNameMatches(const QString& Text, const QString& Name);
    static QString LettersAndDigits(const QString& Text);
    // Whether Code (trimmed) had the form of Letter and a whole number
    // above 0; it becomes Letter and the number ("c5" C05, "T05" T5).
    static bool NormaliseLetterCode(QChar Letter, QString& Code);
    uint32_t FindOrCreateParty(const QString& PartyText, const QString& Description, bool MayCreate);
    static TkrDataType LocationFromPickList(const QString& Text, bool IsDisb);
    static QString ReadTrimmedNodeString(TXmlNode Node, QAnyStringView Name);
    static QString ReadNodeDate(TXmlNode Node);
    // --- Imported fee earners, categories and rates.
    void AssignImportedFeeEarner(TKRTimedAttendance* Item, const TPart* Part, const QString& Name,
                                 const QString& CategoryName, Currency Rate);
    // A fee earner whose name, category and rate agree with the imported
    // ones, or a numbered namesake made for them; null for no name and no
    // category.
    static TFeeEarner* ResolveImportedFeeEarner(TBill* Bill, const TPart* Part, const QString& LTM,
                                                const QString& Name, const QString& CategoryName, Currency Rate);
    static TFeeEarner* FindOrAddImportedFeeEarner(TBill* Bill, const QString& LTM, const QString& Name);
    static bool CategoryRateExists(TBill* Bill, const QString& CategoryName, Currency Rate, const TPart* Part);
    // The base name, or it with " 2", " 3", ...: the first no category has.
    static QString AddUniqueCategory(TBill* Bill, const QString& BaseName);
    static void ApplyImportedRate(TFeeEarner* FE, const TPart* Part, Currency Rate);

    // Set before a run for a fault test: called once per built item.
    void SetBuildHook(std::function<void()> Hook) { FBuildHook = std::move(Hook); }

    // --- Progress: at most every half second (forced reports always).
    bool ItemProgress();
    bool ReportProgress();
    void SetOnProgress(TOnProgressEvent Handler) { OnProgress = std::move(Handler); }
    // The clock of the reports, a day count; the program's clock unless set.
    void SetClock(std::function<double()> Clock) { FClock = std::move(Clock); }
    bool AbortImportCancel() const { return FAbortImportCancel; }

    // --- Options
    TImportType ImportType() const { return FImportType; }
    TImportFileVersion Version() const { return FVersion; }
    void SetVersion(TImportFileVersion Value) { FVersion = Value; }
    bool AssignToParts() const { return FAssignToParts; }
    void SetAssignToParts(bool Value) { FAssignToParts = Value; }
    bool UseSpecPart() const { return FUseSpecPart; }
    void SetUseSpecPart(bool Value) { FUseSpecPart = Value; }
    bool CreateCategoriesAndRates() const { return FCreateCategoriesAndRates; }
    void SetCreateCategoriesAndRates(bool Value) { FCreateCategoriesAndRates = Value; }
    bool AssignToLocations() const { return FAssignToLocations; }
    void SetAssignToLocations(bool Value) { FAssignToLocations = Value; }
    TImportAssignType AssignLocationOn() const { return FAssignLocationOn; }
    void SetAssignLocationOn(TImportAssignType Value) { FAssignLocationOn = Value; }
    bool AssignToParties() const { return FAssignToParties; }
    void SetAssignToParties(bool Value) { FAssignToParties = Value; }
    bool CreateParties() const { return FCreateParties; }
    void SetCreateParties(bool Value) { FCreateParties = Value; }
    TImportPTAType AssignPTAs() const { return FAssignPTAs; }
    void SetAssignPTAs(TImportPTAType Value) { FAssignPTAs = Value; }
    bool NoPhaseConflicts() const { return FNoPhaseConflicts; }
    void SetNoPhaseConflicts(bool Value) { FNoPhaseConflicts = Value; }
    void SetCreateContingentPhase(bool Value) { FCreateContingentPhase = Value; }

    // --- The input
    TImportFileType FileType() const { return FFileType; }
    // For a tree put into XMLTree() without the pipeline (tests, fuzzing).
    void SetFileType(TImportFileType Value) { FFileType = Value; }
    const QString& Filename() const { return FFilename; }
    // The physical lines of the CSV file read so far (the caller counts the
    // lines it reads; NextCSVField the continuation lines it reads itself).
    int LineCount() const { return FCSVLineCount; }
    void SetLineCount(int Value) { FCSVLineCount = Value; }

    // --- CSV input. A file that begins with the UTF-8 byte-order mark, or is
    // valid UTF-8 throughout, is read as UTF-8; any other as Windows-1252.
    // Lines end at LF or CR LF; a lone CR is dropped.
    // Opens the file read-only; EkrImportError with the system's reason
    // when it cannot be opened.
    void OpenCSVFile(const QString& FileName);
    bool EOFCSVFile() const;
    QString ReadlineCSVFile();
    // Closes the CSV file, or frees the workbook (and the folder of its
    // conversion); nothing for other kinds.
    void Close_File();
    // Removes a byte-order mark at the start of a line: U+FEFF, or the three
    // characters it reads as in Windows-1252 (when the line is longer than
    // two characters).
    static void StripBOM(QString& s);
    // The first field of the line; the line keeps what follows its comma. A
    // quoted field open at the end of the line continues on the next lines
    // of the file (each counted); open at the end of the file it raises
    // EkrImportError "CSV Error: EOF inside quoted field".
    QString NextCSVField(QString& Line);
    // Every field of the line as NextCSVField takes them one by one while
    // the line is not empty (Line ends as the last line a quoted field
    // continued on). Unquoted fields are not copied: they refer to the text
    // of Line (or of an earlier line of the same row, which is kept), so
    // Fields may be read only while Line stands unchanged.
    void SplitCSVLine(QString& Line, QStringList& Fields);

    // --- Workbook input (XLSX; XLS converted to XLSX by LibreOffice into a
    // private folder first). A file that is neither is refused before any
    // conversion. On failure the user is told "Sorry, that Excel file cannot
    // be opened" with the cause, and null comes back.
    TExcelFile* OpenXLSFile(const QString& FileName);
    TExcelFile* Xls() const { return FXls.get(); }
    // The sheet of the file (from 1) that a mapping's WorkSheetIndex names:
    // counted over the sheets that are not very hidden; 0 when none.
    static int WorkSheetNumber(const TExcelFile& Xls, int WorkSheetIndex);
    // The converter of XLS files (its program can be set).
    kr::TOfficeConverter& Converter();
    // The text of a cell of the active sheet as the spreadsheet shows it,
    // row and column from 1; with RoundXLSMinutes times of day and elapsed
    // times are rounded to whole minutes. The first form reads the local
    // setting.
    static QString GetFlexcelString(TExcelFile& Xls, int Row, int Col);
    static QString GetFlexcelString(TExcelFile& Xls, int Row, int Col, bool RoundXLSMinutes);

    // --- Mappings: the user's mappings file, and the names in it.
    static QString GetMappingsFileName();
    static void GetMappingNames(QStringList& sl);

    // The file the output goes to; its extension chooses the format (".xml"
    // in any case gives XML, anything else CSV). Returns true.
    bool SetOutputFileName(const QString& FileName);
    const QString& OutputFileName() const { return FOutputFileName; }

    // Writes the cells (the header row first) and tells the user how many
    // items were saved, or that the file could not be written. The number
    // of data rows written; -1 when the file could not be written.
    int OutputGridData(const QList<TGridDataCell>& Cells, const QString& WindowCaption);

    // The outputs as they are written, without the file.
    // CSV: one CR LF ended line per row, the header line only when
    // IncludeHeader; RowCount the data rows.
    static QByteArray GridDataCSV(const QList<TGridDataCell>& Cells, bool IncludeHeader, int& RowCount);
    // XML in Windows-1252; CaseFileName the case file without its folder.
    static QByteArray GridDataXML(const QList<TGridDataCell>& Cells, const QString& WindowCaption,
                                  const QString& CaseFileName, const QString& DateTimeText, int& RowCount);
    // A column's element name: its header without blanks made a valid XML
    // name; "unknown" when nothing is left.
    static QString GridElementName(const QString& Header);

private:
    // The field that starts at Pos of what is left of Line, [Pos, End) (End:
    // the line's end without trailing blanks); Pos moves past its comma, or
    // to the line's end after the last field. A quoted field continued on
    // later lines leaves Line, Pos and End in the last of them.
    // Raw: an unquoted field refers to Line's text rather than copying it.
    QString CSVFieldAt(QString& Line, qsizetype& Pos, qsizetype& End, bool Raw);

    QString FOutputFileName;

    TImportFileType FFileType = ftUnknown;
    TImportType FImportType = itCMS;
    int FAttendanceCount = 0;
    int FDisbursementCount = 0;
    int FEmbeddedDisbCount = 0;
    QString FFilename;
    std::unique_ptr<TXmlDocument> FXMLTree;
    bool FCreateParties = false;
    bool FAssignToLocations = false;
    bool FAssignToParts = false;
    bool FUseSpecPart = false;
    bool FCreateCategoriesAndRates = false;
    TImportAssignType FAssignLocationOn = iatActivity;
    bool FAssignToParties = false;
    QList<int> FOutputParts;
    TImportFileVersion FVersion = ifvUNDEF;
    TImportPTAType FAssignPTAs = TImportPTAType(0);
    bool FNoPhaseConflicts = true;
    bool FCreateContingentPhase = false;
    bool FShowIllegalTimeMessages = false;
    // The first valid time form of the run (itfInvalid: none yet), and
    // whether the mixed forms were warned of.
    TImportTimeForm FRunTimeForm = itfInvalid;
    std::unique_ptr<TkrDataList> FTempAttList;
    std::unique_ptr<TkrDataList> FTempDsbList;
    bool bPartiesShowing = false;
    bool bPendingShowing = false;
    bool bAttsShowing = false;
    bool bDisbsShowing = false;
    std::function<void()> FBuildHook;
    std::function<void(QByteArray&)> FOutputCheckHook;
    int FLumpSumsLeftOut = 0;
    // The part an item is proposed (and its fee earner resolved) for.
    TPart* ProposePart(TXmlNode Node, const QString& DateText);
    TkrDataType ImportedLocation(TXmlNode Node, bool IsDisb, const QString& Description, const QString& Activity);
    QString ImportedTaskCode(const QString& Text, bool Disb, TKRWork& Item);
    QString ImportedActivityCode(const QString& Text, TKRWork& Item);
    QString ImportedExpenseCode(const QString& Text, TKRWork& Item);
    // An activity or expense code (Kind): the letter forms, the Court of
    // Protection and short codes converted, a name looked up, else guessed.
    static QString ImportedActExpCode(const QString& Text, QChar Letter, QChar COPLetter, TUTBMSCodeType Kind,
                                      const std::function<QString(const QString&)>& Guess);
    void ApplyImportedCoding(TKRWork& Item);
    // The counsel assignment of the first counsel with that LTM; -1 for none.
    int NBCounselCA(const QString& LTM) const;
    void NBPhaseAndCoding(TKRWork& Item, TXmlNode Node);
    // The answer to the electronic bill's question about other details:
    // 0 not asked in this import, 1 replace, 2 keep.
    int FNBDetailsAnswer = 0;
    void AddImportedNotes(TKRWork& Item, TXmlNode Node);
    // The closing text of a run, whatever the interval.
    void ReportSummary(const QString& Text);
    int FItemsAdded = 0;
    double FLastReportTime = 0;
    std::unique_ptr<TkrImportMapping> TheMap;
    TBill* TheBill = nullptr;
    bool FAbortImportCancel = false;
    TOnProgressEvent OnProgress;
    std::function<double()> FClock;
    int FCSVLineCount = 0;
    std::unique_ptr<QFile> FCSVFile;
    QByteArray FCSVLine;
    // The earlier lines of a row split by SplitCSVLine, whose fields refer
    // to them.
    QStringList FCSVRowLines;
    bool FCSVUtf8 = false;
    std::unique_ptr<TExcelFile> FXls;
    bool FWorkbookOpenFailed = false;
    std::unique_ptr<QTemporaryDir> FXlsWork;
    std::unique_ptr<kr::TOfficeConverter> FConverter;
};
