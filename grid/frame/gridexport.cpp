// "Save grid contents as...": the cells the grid shows, written by the grid
// data output as CSV or XML; and the character map, whose chosen character
// goes into the cell being edited.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/notes.h"
#include "core/model/recordeditem.h"
#include "grid/charmap/charmapform.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "windows/base/savefiledialog.h"
#include "grid/settings/gridcolitem.h"
#include "import/cmsio.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace {

// Appends a note's text after a blank, ending it with a full stop.
void AppendNoteText(QString& Collected, const QString& Note)
{
    if (!Collected.isEmpty())
        Collected += QLatin1Char(' ');
    Collected += Note;
    if (!Collected.endsWith(QLatin1Char('.')))
        Collected += QLatin1Char('.');
}

} // namespace

// Builds the suggested name as file name without extension, " - ", then the window's caption. Only
// the last dot cuts, so "Costs.v2.abc" in a window titled "Work 1/2" gives "Costs.v2 - Work 12".
QString TkrGridCommands::ProposedOutputFileName() const
{
    QString Name;
    if (const TFile* File = Current->MyFile(); File && !File->Filename().isEmpty()) {
        const QString Base = QFileInfo(File->Filename()).fileName();
        const qsizetype Dot = Base.lastIndexOf(QLatin1Char('.'));
        Name = Dot < 0 ? QString() : Base.left(Dot);
    }
    Name += QStringLiteral(" - ") + F.WindowCaption();
    // These characters are not allowed in Windows file names. They are removed after the caption
    // is added, because a caption may hold them as well.
    for (const QChar C : QStringLiteral("\"*/:<>?\\|"))
        Name.remove(C);
    return Name.trimmed();
}

// Flattens the grid into one list, header cells first and then row by row. The list has no row
// structure of its own: the LastInRow flag on a cell is what ends a row, so each row written here
// must finish with it.
QList<TGridDataCell> TkrGridCommands::GridDataCells()
{
    QList<TGridDataCell> Cells;
    TObjectGrid* G = F.Grid();
    TGridList* Columns = G->Columns();
    TGridList* Rows = F.GridRows();
    if (!Columns)
        return Cells;
    // The shown columns with their real positions.
    QList<std::pair<int, TGridColItem*>> Shown;
    // Hidden columns are skipped but the position in the full column list is kept, because
    // GetCellsR is asked by that position and not by the place among the shown columns.
    for (int I = 0; I < Columns->Count(); ++I)
        if (auto* Col = dynamic_cast<TGridColItem*>(Columns->GetItem(I)); Col && !Col->Hidden(G))
            Shown.append({I, Col});
    bool Properties = false;
    for (const auto& [RCol, Col] : Shown) {
        Cells.append({F.ColumnHeader(Col), 0});
        Properties = Properties || Col->ColType() == cgcProperties;
    }
    // Notes have no column in the grid. They are added as two extra columns when a column of type
    // cgcProperties is shown, and the header then ends at the second of them.
    if (Properties) {
        Cells.append({QStringLiteral("Notes"), TGridDataCell::OmitWhenEmpty});
        Cells.append({QStringLiteral("Private Notes"), TGridDataCell::OmitWhenEmpty | TGridDataCell::LastInRow});
    } else if (!Cells.isEmpty()) {
        Cells.last().Flags |= TGridDataCell::LastInRow;
    }
    const int Count = Rows ? Rows->Count() : 0;
    for (int R = 0; R < Count; ++R) {
        TGridRowItem* Row = G->RowObjectR(R);
        if (!Row)
            continue;
        for (const auto& [RCol, Col] : Shown) {
            QString Text;
            // RowPropertyKeys is given R + 1 while the grid calls take R from 0. When it returns
            // nothing, the cell's ordinary text is used.
            if (Col->ColType() == cgcProperties)
                Text = RowPropertyKeys(R + 1);
            if (Text.isEmpty())
                Text = G->GetCellsR(RCol, R);
            Cells.append({Text, 0});
        }
        if (Properties)
            if (auto* Item = dynamic_cast<TkrRecordedItem*>(Row); Item && Item->Notes()) {
                QString Public;
                QString Private;
                for (int N = 0; N < Item->Notes()->Count(); ++N)
                    if (auto* Note = dynamic_cast<TkrNoteItem*>(Item->Notes()->GetItem(N)))
                        AppendNoteText(Note->IsPrivate() ? Private : Public, Note->Note());
                // Both note cells are added together even if one is empty, so that private text
                // stays under its own header.
                if (!Public.isEmpty() || !Private.isEmpty()) {
                    Cells.append({Public, 0});
                    Cells.append({Private, 0});
                }
            }
        // Set only after the note cells, as the row's last cell may be a note or a column.
        if (!Cells.isEmpty())
            Cells.last().Flags |= TGridDataCell::LastInRow;
    }
    return Cells;
}

void TkrGridCommands::aExportGridExecute()
{
    if (Saving())
        return;
    const QString Proposed = ProposedOutputFileName();
    QString FileName;
    // When this function is set it supplies the name instead of the dialog.
    if (SelectGridOutputFile) {
        FileName = SelectGridOutputFile(Proposed);
    } else {
        const QString Folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        kr::TSaveFileDialog Dialog(&F, Folder + QLatin1Char('/') + Proposed,
                                   QStringLiteral("XML files (*.xml);;CSV Files (*.csv);;All Files (*)"));
        Dialog.selectNameFilter(QStringLiteral("CSV Files (*.csv)"));
        Dialog.SetExtension(QString());
        if (Dialog.exec() == QDialog::Accepted)
            FileName = Dialog.ChosenFile();
    }
    // Empty after a cancelled choice; nothing is written then.
    if (FileName.isEmpty())
        return;
    const QList<TGridDataCell> Cells = GridDataCells();
    if (Cells.isEmpty())
        return;
    TCMSIO IO;
    IO.SetOutputFileName(FileName);
    IO.OutputGridData(Cells, F.WindowCaption());
}

void TkrGridCommands::aCharMapExecute()
{
    if (Saving())
        return;
    const QChar Chosen = TCharMapForm::Instance()->Choose(&F);
    // Done after the character window closes, also when nothing was chosen, so that this frame is
    // the hub's current grid before the character goes in.
    if (TCommandHub* H = Hub())
        H->SetCurrentGrid(&F);
    if (!Chosen.isNull())
        F.Grid()->AddChar(Chosen);
}
