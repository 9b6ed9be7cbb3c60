#include "budget/opponentworkbook.h"

#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "writers/officeconverter.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <exception>

namespace kr {

namespace {

// The text a label cell shows; a formula gives its stored result.
QString CellText(const TXLValue& V)
{
    const TXLValue& Shown = V.Kind() == TXLValueKind::Formula ? V.Result() : V;
    return Shown.AsText().trimmed();
}

// A figure: a number as it stands, text in the fixed form; none for an
// empty cell or text that is no amount.
std::optional<Currency> CellFigure(const TXLValue& V)
{
    const TXLValue& Shown = V.Kind() == TXLValueKind::Formula ? V.Result() : V;
    switch (Shown.Kind()) {
    case TXLValueKind::Number:
    case TXLValueKind::Date: return Currency::FromDouble(Shown.Number());
    case TXLValueKind::Empty: return std::nullopt;
    default: break;
    }
    QString Text = Shown.AsText().trimmed();
    if (Text.isEmpty())
        return std::nullopt;
    Text.remove(QLatin1Char(','));
    Text.remove(QChar(0x00A3));
    // Text that still holds a comma-decimal is no amount in this form.
    Currency Value;
    if (Text.contains(QLatin1Char(',')) || !Currency::TryParsePlain(Text, Value))
        return Currency();
    return Value;
}

// The first bytes of a compound document (the 97-2003 workbooks) and of a
// ZIP package (an XLSX, whatever its name says).
constexpr char CompoundSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr char ZipSignature[] = "PK\x03\x04";

// An XLSX is read directly. A workbook of the 97-2003 format is converted
// by LibreOffice into a private folder as XLSX, which keeps the cached
// results of its formulas, and that is read. Anything else is refused
// before LibreOffice sees it.
void ReadAnyWorkbookFile(TWorkbook& Book, const QString& FileName)
{
    QFile F(FileName);
    if (!F.open(QIODevice::ReadOnly))
        throw EkrException(F.errorString(), QString());
    const QByteArray Head = F.read(8);
    F.close();
    if (Head.startsWith(QByteArray(ZipSignature, 4))) {
        ReadWorkbookFile(Book, FileName);
        return;
    }
    if (Head != QByteArray(CompoundSignature, 8))
        throw EkrException(QStringLiteral("the file is neither an Excel workbook nor one in the Excel 97-2003 format"),
                           QString());
    TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        throw EkrException(TOfficeConverter::NotInstalledMessage(), QString());
    QTemporaryDir Dir;
    if (!Dir.isValid())
        throw EkrException(QStringLiteral("no folder for converting the workbook could be made"), QString());
    const QString Converted = Dir.filePath(QStringLiteral("budget.xlsx"));
    const TOfficeConverter::TResult R =
        Converter.Convert(FileName, Converted, QStringLiteral("xlsx:Calc MS Excel 2007 XML"));
    if (!R.Ok)
        throw EkrException(R.Cancelled ? QStringLiteral("the conversion was cancelled") : R.Error, QString());
    ReadWorkbookFile(Book, Converted);
}

EkrException ReadError(const QString& FileName, const QString& Cause)
{
    return EkrException(QStringLiteral("Cannot read the opponent's budget from ") + FileName + QStringLiteral(": ")
                            + Cause,
                        QString());
}

} // namespace

std::vector<TOpponentWorkbookRow> ReadOpponentWorkbookRows(const TWorkbook& Book, const QString& FileName)
{
    std::vector<TOpponentWorkbookRow> Rows;
    if (Book.SheetCount() < 1)
        return Rows;
    const TWorksheet& Sheet = Book.Sheet(1);
    int LastRow = 0;
    for (const auto& [Place, Cell] : Sheet.Cells())
        LastRow = std::max(LastRow, Place.first);
    bool Started = false;
    for (int r = 1; r <= LastRow; ++r) {
        const TXLValue Label = Sheet.Value(r, 1);
        if (Label.IsEmpty())
            continue;
        const QString T = CellText(Label);
        if (T.contains(QLatin1String("Grand Total"), Qt::CaseInsensitive))
            break;
        if (Started && !T.isEmpty()) {
            if (T.size() > OpponentImportMaxLabelLength)
                throw ReadError(FileName, QStringLiteral("the label of row %1 is longer than %2 characters")
                                              .arg(r)
                                              .arg(OpponentImportMaxLabelLength));
            TOpponentWorkbookRow Row;
            Row.Row = r;
            Row.Label = T;
            for (int c = 0; c < 4; ++c)
                Row.Figures[size_t(c)] = CellFigure(Sheet.Value(r, c + 2));
            Rows.push_back(std::move(Row));
        } else if (T.contains(QLatin1String("Work done"), Qt::CaseInsensitive)) {
            Started = true;
        }
    }
    return Rows;
}

void ImportOpponentWorkbook(TOpponentBudget& Budget, const QString& FileName)
{
    TWorkbook Book;
    try {
        ReadAnyWorkbookFile(Book, FileName);
    } catch (const EkrException& E) {
        throw ReadError(FileName, E.Message());
    } catch (const std::exception& E) {
        throw ReadError(FileName, QString::fromUtf8(E.what()));
    }
    const std::vector<TOpponentWorkbookRow> Rows = ReadOpponentWorkbookRows(Book, FileName);

    // The new labels, counted before any phase is made.
    TkrDataList* Phases = Budget.Phases();
    const auto Find = [Phases](const QString& Name) -> TCostsBudgetPhase* {
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
                P && P->PhaseName().compare(Name, Qt::CaseInsensitive) == 0)
                return P;
        return nullptr;
    };
    QStringList NewLabels;
    for (const TOpponentWorkbookRow& R : Rows)
        if (!Find(R.Label) && !NewLabels.contains(R.Label, Qt::CaseInsensitive)) {
            NewLabels << R.Label;
            if (NewLabels.size() > OpponentImportMaxNewPhases)
                throw ReadError(FileName, QStringLiteral("row %1 would add more than %2 new phases")
                                              .arg(R.Row)
                                              .arg(OpponentImportMaxNewPhases));
        }

    // Nothing could fail from here: the phases take what was read.
    for (const TOpponentWorkbookRow& R : Rows) {
        TCostsBudgetPhase* P = Find(R.Label);
        if (!P) {
            P = static_cast<TCostsBudgetPhase*>(Phases->Add(nullptr, -1));
            P->SetPhaseName(R.Label);
            P->SetPhaseType(bptContingent);
        }
        if (R.Figures[0])
            P->SetOSIncurredNonCounselDisbs(*R.Figures[0]);
        if (R.Figures[1])
            P->SetOSIncurredProfit(*R.Figures[1]);
        if (R.Figures[2])
            P->SetOSAnticipatedNonCounselDisbs(*R.Figures[2]);
        if (R.Figures[3])
            P->SetOSAnticipatedProfit(*R.Figures[3]);
    }
}

} // namespace kr
