// The reading side of the importer: CSV files line by line and field by
// field, workbooks cell by cell, and the user's mappings file.
#include "import/cmsio.h"

#include "core/framework/appnames.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/win1252.h"
#include "import/excelfile.h"
#include "import/importmapping.h"
#include "writers/officeconverter.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

const QString XLSOpenFailed = QStringLiteral("Sorry, that Excel file cannot be opened");
const QString NotAWorkbook = QStringLiteral("The file is neither an XLSX nor an XLS workbook.");

// The start of an XLS workbook: a compound document (Excel 5 on), or the
// first record of an older one's stream (BIFF2 to BIFF4). Text, pages and
// other files are no workbook, and are not handed to the converter.
bool LooksLikeXLS(const QByteArray& Head)
{
    static const QByteArray Compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (Head.startsWith(Compound))
        return true;
    return Head.size() >= 4 && uchar(Head[0]) == 0x09 && (Head[1] == 0x00 || Head[1] == 0x02 || Head[1] == 0x04);
}

const QString EOFInQuotes = QStringLiteral("CSV Error: EOF inside quoted field");

// Every character up to and including the space removed at both ends.
QString TrimControls(const QString& s)
{
    qsizetype From = 0, To = s.size();
    while (From < To && s[From].unicode() <= 0x20)
        ++From;
    while (To > From && s[To - 1].unicode() <= 0x20)
        --To;
    return From == 0 && To == s.size() ? s : s.mid(From, To - From);
}

// Whether the rest of the device, from where it stands, is valid UTF-8
// (no overlong forms, surrogates or code points past U+10FFFF; a sequence
// cut off by the end of the file is invalid).
bool RestIsUtf8(QFile& File)
{
    int Need = 0;          // continuation bytes still expected
    unsigned Low = 0x80, High = 0xBF; // the range of the next one
    while (!File.atEnd()) {
        const QByteArray Chunk = File.read(1 << 16);
        if (Chunk.isEmpty())
            break;
        const char* const P = Chunk.constData();
        const qsizetype N = Chunk.size();
        for (qsizetype i = 0; i < N; ++i) {
            // Runs of ASCII, nearly all of a file, eight bytes at a time.
            if (Need == 0)
                for (std::uint64_t Word; i + 8 <= N; i += 8) {
                    std::memcpy(&Word, P + i, 8);
                    if (Word & 0x8080808080808080u)
                        break;
                }
            if (i >= N)
                break;
            const unsigned b = static_cast<unsigned char>(P[i]);
            if (Need > 0) {
                if (b < Low || b > High)
                    return false;
                Low = 0x80;
                High = 0xBF;
                --Need;
            } else if (b < 0x80) {
                continue;
            } else if (b >= 0xC2 && b <= 0xDF) {
                Need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                Need = 2;
                Low = b == 0xE0 ? 0xA0 : 0x80;
                High = b == 0xED ? 0x9F : 0xBF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                Need = 3;
                Low = b == 0xF0 ? 0x90 : 0x80;
                High = b == 0xF4 ? 0x8F : 0xBF;
            } else {
                return false;
            }
        }
    }
    return Need == 0;
}

} // namespace

// --- CSV ---------------------------------------------------------------------

void TCMSIO::OpenCSVFile(const QString& FileName)
{
    Close_File();
    FFilename = FileName;
    FFileType = ftCSV;
    auto File = std::make_unique<QFile>(FileName);
    if (!File->open(QIODevice::ReadOnly))
        throw EkrImportError(File->errorString(), FileName);
    const QByteArray Head = File->peek(3);
    const bool Bom = Head == QByteArray("\xEF\xBB\xBF");
    FCSVUtf8 = Bom || RestIsUtf8(*File);
    File->seek(Bom ? 3 : 0);
    FCSVFile = std::move(File);
}

bool TCMSIO::EOFCSVFile() const
{
    return !FCSVFile || FCSVFile->atEnd();
}

QString TCMSIO::ReadlineCSVFile()
{
    if (!FCSVFile)
        return QString();
    // Into one buffer kept for the file, grown for a longer line.
    QByteArray& Line = FCSVLine;
    if (Line.size() < 4096)
        Line.resize(4096);
    qsizetype Size = 0;
    for (;;) {
        const qint64 Got = FCSVFile->readLine(Line.data() + Size, Line.size() - Size);
        if (Got <= 0)
            break;
        Size += Got;
        if (Line[Size - 1] == '\n' || FCSVFile->atEnd())
            break;
        Line.resize(Line.size() * 2);
    }
    QByteArrayView Text(Line.constData(), Size);
    if (Text.endsWith('\n'))
        Text.chop(1);
    // CR LF ends the line as LF does; a CR alone is dropped.
    QByteArray Stripped;
    if (Text.contains('\r')) {
        Stripped = Text.toByteArray();
        Stripped.replace('\r', QByteArray());
        Text = Stripped;
    }
    return FCSVUtf8 ? QString::fromUtf8(Text) : kr::FromWindows1252(Text);
}

void TCMSIO::Close_File()
{
    if (FFileType == ftCSV) {
        FCSVFile.reset();
    } else if (FFileType == ftXLS) {
        FXls.reset();
        FXlsWork.reset();
    }
}

void TCMSIO::StripBOM(QString& s)
{
    if (s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    else if (s.size() > 2 && s.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        s.remove(0, 3);
}

namespace {

// The end of the line without the control characters and blanks after its
// last other character.
qsizetype TrimmedEnd(const QString& Line)
{
    qsizetype End = Line.size();
    while (End > 0 && Line[End - 1].unicode() <= 0x20)
        --End;
    return End;
}

} // namespace

QString TCMSIO::NextCSVField(QString& Line)
{
    qsizetype Pos = 0, End = TrimmedEnd(Line);
    QString Result = CSVFieldAt(Line, Pos, End, false);
    // The line keeps what follows the comma, without its trailing blanks.
    if (Pos < End) {
        Line.truncate(End);
        Line.remove(0, Pos);
    } else {
        Line.clear();
    }
    return Result;
}

void TCMSIO::SplitCSVLine(QString& Line, QStringList& Fields)
{
    if (Line.isEmpty())
        return;
    // Allocating a string per field would cost more than the splitting.
    FCSVRowLines.clear();
    qsizetype Pos = 0, End = TrimmedEnd(Line);
    do
        Fields.append(CSVFieldAt(Line, Pos, End, true));
    while (Pos < End);
}

QString TCMSIO::CSVFieldAt(QString& Line, qsizetype& Pos, qsizetype& End, bool Raw)
{
    // What is left of the line is [Pos, End); End is the end of the line
    // without its trailing blanks. Most fields hold no quote: they are
    // copied straight out of the line.
    qsizetype From = Pos;
    while (From < End && Line[From].unicode() <= 0x20)
        ++From;
    if (From >= End) {
        Pos = Line.size();
        return QString();
    }
    {
        const char16_t* const P = QStringView(Line).utf16();
        qsizetype Stop = From;
        while (Stop < End && P[Stop] != u',' && P[Stop] != u'"')
            ++Stop;
        if (Stop == End || P[Stop] == u',') {
            qsizetype FieldEnd = Stop;
            while (FieldEnd > From && P[FieldEnd - 1] <= 0x20)
                --FieldEnd;
            Pos = Stop == End ? Line.size() : Stop + 1;
            const auto* const Text = reinterpret_cast<const QChar*>(P + From);
            return Raw ? QString::fromRawData(Text, FieldEnd - From) : QString(Text, FieldEnd - From);
        }
    }
    QString Result;
    Result.reserve(End - From);
    bool Quoted = false, Doubled = false;
    qsizetype i = From;
    for (;;) {
        bool Ended = false;
        while (i < End) {
            const QChar c = Line[i];
            if (c != u'"' && c != u',') {
                // A run of other characters at once.
                qsizetype Run = i + 1;
                while (Run < End && Line[Run] != u'"' && Line[Run] != u',')
                    ++Run;
                Result.append(QStringView(Line).sliced(i, Run - i));
                i = Run;
                continue;
            }
            if (c == u'"' && i + 1 < End && Line[i + 1] == u'"') {
                Result += u'"';
                Doubled = true;
                i += 2;
            } else if (c == u'"') {
                Quoted = !Quoted;
                ++i;
            } else if (c == u',' && !Quoted) {
                Ended = true;
                break;
            } else {
                Result += c;
                ++i;
            }
        }
        if (Ended) {
            Pos = i + 1;
            break;
        }
        if (!Quoted) {
            Pos = Line.size();
            break;
        }
        // The quoted field goes on in the next line of the file, which
        // becomes the line the rest of the fields are read from.
        Result += QStringLiteral("\r\n");
        if (EOFCSVFile())
            throw EkrImportError(EOFInQuotes);
        ++FCSVLineCount;
        if (Raw)
            FCSVRowLines.append(Line);
        Line = ReadlineCSVFile();
        End = TrimmedEnd(Line);
        i = 0;
        while (i < End && Line[i].unicode() <= 0x20)
            ++i;
    }
    Result = TrimControls(Result);
    if (Doubled && Result == QStringLiteral("\""))
        Result.clear();
    return Result;
}

// --- Workbooks ---------------------------------------------------------------

kr::TOfficeConverter& TCMSIO::Converter()
{
    if (!FConverter)
        FConverter = std::make_unique<kr::TOfficeConverter>();
    return *FConverter;
}

TExcelFile* TCMSIO::OpenXLSFile(const QString& FileName)
{
    FFilename = FileName;
    FFileType = ftXLS;
    if (!FXls)
        FXls = std::make_unique<TExcelFile>();
    FXlsWork.reset();
    FWorkbookOpenFailed = false;
    QString Cause;
    try {
        QFile File(FileName);
        if (!File.open(QIODevice::ReadOnly))
            throw EkrImportError(File.errorString());
        const QByteArray Head = File.peek(8);
        File.close();
        const bool Zip = Head.startsWith("PK");
        if (!Zip && !LooksLikeXLS(Head))
            throw EkrImportError(NotAWorkbook);
        QString Source = FileName;
        if (!Zip) {
            // An XLS workbook (or anything else) is converted to XLSX first:
            // only that form is read here.
            kr::TOfficeConverter& Office = Converter();
            if (!Office.IsAvailable())
                throw EkrImportError(kr::TOfficeConverter::NotInstalledMessage());
            FXlsWork = std::make_unique<QTemporaryDir>();
            if (!FXlsWork->isValid())
                throw EkrImportError(QStringLiteral("No temporary folder could be made for the conversion."));
            // A copy under a plain name: the converter names its output
            // after its input.
            const QString Copy = QDir(FXlsWork->path()).filePath(QStringLiteral("workbook.xls"));
            if (!QFile::copy(FileName, Copy))
                throw EkrImportError(QStringLiteral("The workbook could not be copied for the conversion."));
            Source = QDir(FXlsWork->path()).filePath(QStringLiteral("workbook.xlsx"));
            const kr::TOfficeConverter::TResult Made = Office.Convert(Copy, Source, QStringLiteral("xlsx"));
            if (!Made.Ok)
                throw EkrImportError(Made.Error.isEmpty() ? QStringLiteral("The conversion was cancelled.") : Made.Error);
        }
        FXls->Open(Source);
        return FXls.get();
    } catch (const EkrException& E) {
        Cause = E.Message();
    } catch (const std::exception& E) {
        Cause = QString::fromUtf8(E.what());
    }
    FXlsWork.reset();
    FWorkbookOpenFailed = true;
    Prompt().ShowMessage(Cause.isEmpty() ? XLSOpenFailed : XLSOpenFailed + QStringLiteral("\n\n") + Cause,
                         TPromptKind::Error);
    return nullptr;
}

int TCMSIO::WorkSheetNumber(const TExcelFile& Xls, int WorkSheetIndex)
{
    int Seen = 0;
    for (int Sheet = 1; Sheet <= Xls.SheetCount(); ++Sheet)
        if (Xls.SheetVisibility(Sheet) != TSheetVisibility::VeryHidden && ++Seen == WorkSheetIndex)
            return Sheet;
    return 0;
}

QString TCMSIO::GetFlexcelString(TExcelFile& Xls, int Row, int Col)
{
    return GetFlexcelString(Xls, Row, Col, Karvell->Options().RoundXLSMinutes());
}

QString TCMSIO::GetFlexcelString(TExcelFile& Xls, int Row, int Col, bool RoundXLSMinutes)
{
    QString Text = Xls.CellText(Row, Col);
    if (!RoundXLSMinutes || Text.isEmpty())
        return Text;
    int Colons = 0;
    for (QChar c : Text) {
        if (c == u':')
            ++Colons;
        else if (!(c >= u'0' && c <= u'9'))
            return Text;
    }
    if (Colons < 1 || Colons > 2)
        return Text;
    kr::TXLValue Value = Xls.CellValue(Row, Col);
    if (Value.Kind() == kr::TXLValueKind::Formula)
        Value = Value.Result();
    if (Value.Kind() != kr::TXLValueKind::Number && Value.Kind() != kr::TXLValueKind::Date)
        return Text;
    const QString Format = Xls.CellFormatCode(Row, Col);
    if (!Format.contains(QLatin1String("h:m")) && !Format.contains(QLatin1String("h]:m")))
        return Text;
    const double Minutes = std::floor(Value.Number() * 1440 + 0.5);
    if (!std::isfinite(Minutes) || std::fabs(Minutes) > 1e15)
        return Text;
    const qint64 m = qint64(Minutes);
    Text = QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
    if (Colons == 2)
        Text += QStringLiteral(":00");
    return Text;
}

// --- Mappings ----------------------------------------------------------------

QString TCMSIO::GetMappingsFileName()
{
    return QDir(kr::SettingsDir()).filePath(QStringLiteral("Import Mapping.xml"));
}

void TCMSIO::GetMappingNames(QStringList& sl)
{
    sl.clear();
    const QString FileName = GetMappingsFileName();
    QFile File(FileName);
    // Any failure leaves the names gathered so far.
    if (!File.exists() || !File.open(QIODevice::ReadOnly) || File.size() > TkrImportMapping::MaxFileBytes)
        return;
    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(File.readAll()))
        return;
    QList<TXmlNode> Pending = {Doc.Root()};
    while (!Pending.isEmpty()) {
        const TXmlNode Node = Pending.takeFirst();
        if (!Node)
            continue;
        if (Node.Name() == QLatin1String("Mapping")) {
            const TXmlNode Name = Node.FindChild(u"MappingName");
            sl.append(Name ? Name.Text() : QString());
            continue;
        }
        // Depth first, in document order.
        const QList<TXmlNode> Children = Node.Children();
        for (qsizetype i = Children.size() - 1; i >= 0; --i)
            Pending.prepend(Children[i]);
    }
}
