/*
 * Writes the cells of a grid to a file as CSV or XML, chosen by the extension of the name set
 * beforehand with SetOutputFileName. The cells arrive as one flat list in which a flag marks the
 * end of a row, and the first row is the header. OutputGridData has the bytes built in memory by
 * one of the two formatters, then puts them in place and tells the user how it went. Both formats
 * are encoded as Windows-1252.
 */
#include "import/cmsio.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/filesystem.h"
#include "core/framework/karvell.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/textconvert.h"
#include "core/framework/win1252.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

namespace {

const QString CMSIOWriteFailed = QStringLiteral("The file could not be written. Please check your access permissions.");

} // namespace

bool TCMSIO::SetOutputFileName(const QString& FileName)
{
    FOutputFileName = FileName;
    return true;
}

// Spaces are dropped first, so "Time Spent" gives "TimeSpent". A header that is empty or only
// spaces has nothing left to name an element by and becomes "unknown".
QString TCMSIO::GridElementName(const QString& Header)
{
    QString Bare = Header;
    Bare.remove(QLatin1Char(' '));
    if (Bare.isEmpty())
        return QStringLiteral("unknown");
    // A header that is no XML name as it stands would make a file that no
    // reader takes back; its offending characters become "_".
    return XMLElementName(Bare);
}

QByteArray TCMSIO::GridDataCSV(const QList<TGridDataCell>& Cells, bool IncludeHeader, int& RowCount)
{
    QList<QString> Lines;
    QString Line;
    bool First = true;
    for (const TGridDataCell& Cell : Cells) {
        if (!First)
            Line += QLatin1Char(',');
        // Quoted when it holds a comma, a quote or a line break, so a reader
        // gets the text back as it was.
        Line += QuoteIfComma(Cell.Text);
        First = false;
        if (Cell.Flags & TGridDataCell::LastInRow) {
            Lines.append(Line);
            Line.clear();
            First = true;
        }
    }
    // Keeps a last row whose end was not flagged.
    if (!First)
        Lines.append(Line);
    // Counted before the header may be removed, so the figure is the same with or without it:
    // three lines give 2, and a header alone or no cells at all give 0.
    RowCount = std::max<int>(0, static_cast<int>(Lines.size()) - 1);
    if (!IncludeHeader && !Lines.isEmpty())
        Lines.removeFirst();
    QString Text;
    for (const QString& L : Lines)
        Text += L + QStringLiteral("\r\n");
    return kr::ToWindows1252(Text);
}

QByteArray TCMSIO::GridDataXML(const QList<TGridDataCell>& Cells, const QString& WindowCaption,
                               const QString& CaseFileName, const QString& DateTimeText, int& RowCount)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"FilePackage");
    Root.SetAttribute(u"PackageName", QStringLiteral("Grid Data from Karvell 3"));
    TXmlNode Details = Root.AppendChild(u"FileDetails");
    Details.AppendChild(u"File").SetText(CaseFileName);
    Details.AppendChild(u"List").SetText(WindowCaption);
    Details.AppendChild(u"DateTime").SetText(DateTimeText);
    TXmlNode Block = Root.AppendChild(u"x:WorkBlock");

    // The header row: each column's element name and flags.
    struct Column
    {
        QString Name;
        bool OmitWhenEmpty;
    };
    QList<Column> Columns;
    qsizetype At = 0;
    for (; At < Cells.size(); ++At) {
        const TGridDataCell& Cell = Cells[At];
        // The flag on a header cell governs its whole column, so it is kept with the name for the
        // rows that follow.
        Columns.append({GridElementName(Cell.Text), (Cell.Flags & TGridDataCell::OmitWhenEmpty) != 0});
        if (Cell.Flags & TGridDataCell::LastInRow) {
            ++At;
            break;
        }
    }

    RowCount = 0;
    TXmlNode Item;
    int Position = 0;
    for (; At < Cells.size(); ++At) {
        const TGridDataCell& Cell = Cells[At];
        // Opened at the first cell of a row and before the test for empty cells, so a row whose
        // cells are all omitted still leaves an item and is counted.
        if (!Item)
            Item = Block.AppendChild(u"WorkItem");
        // A cell past the header's columns has no name of its own.
        const Column Col = Position < Columns.size() ? Columns[Position] : Column{QStringLiteral("unknown"), false};
        if (!(Col.OmitWhenEmpty && Cell.Text.isEmpty())) {
            TXmlNode Element = Item.FindChild(Col.Name, Qt::CaseSensitive);
            if (!Element)
                Element = Item.AppendChild(Col.Name);
            Element.SetText(Cell.Text);
        }
        // Moves on for an omitted cell too, otherwise the cells after it would take the wrong
        // column's name.
        ++Position;
        if (Cell.Flags & TGridDataCell::LastInRow) {
            ++RowCount;
            Item = TXmlNode();
            Position = 0;
        }
    }

    Doc.SetComment(QStringLiteral("Karvell Output"));
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
}

int TCMSIO::OutputGridData(const QList<TGridDataCell>& Cells, const QString& WindowCaption)
{
    // Compared in capitals, so ".xml" and ".Xml" both give XML. Another extension, or none, gives
    // CSV.
    const bool AsXML = QFileInfo(FOutputFileName).suffix().toUpper() == QLatin1String("XML");
    int RowCount = 0;
    QByteArray Bytes;
    if (AsXML) {
        QString CaseFile;
        if (const TFile* File = Current->MyFile())
            CaseFile = QFileInfo(File->Filename()).fileName();
        const QString Now = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        Bytes = GridDataXML(Cells, WindowCaption, CaseFile, Now, RowCount);
    } else {
        Bytes = GridDataCSV(Cells, Karvell->Options().IncludeCSVHeader(), RowCount);
    }

    // Written beside the target and renamed over it; a target marked read
    // only is left alone.
    bool Written = !FOutputFileName.isEmpty();
    if (Written && QFileInfo::exists(FOutputFileName))
        Written = (QFile::permissions(FOutputFileName) & QFileDevice::WriteOwner) != 0;
    if (Written)
        Written = kr::DurableReplace(FOutputFileName, Bytes);
    if (!Written) {
        Prompt().ShowMessage(CMSIOWriteFailed, TPromptKind::Error);
        // Minus one marks failure, because 0 is a valid result for a grid without rows.
        return -1;
    }
    ShowMessage(QString::number(RowCount) + QStringLiteral(" items saved to file: ") + FOutputFileName);
    return RowCount;
}
