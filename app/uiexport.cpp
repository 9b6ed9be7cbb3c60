// The hub's answers to an export's own dialogs.

#include "app/uiexport.h"

#include "app/createbill.h"
#include "app/filedialogs.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "export/options/billexportchoices.h"
#include "windows/base/savefiledialog.h"
#include "writers/preview/previewform.h"

#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

void kr::app::PrepareExportSaveDialog(kr::TSaveFileDialog& Dialog, const QString& FileName, const QString& Title,
                                      const QString& Filter)
{
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    Dialog.setSizeGripEnabled(true);
    if (!Title.isEmpty())
        Dialog.setWindowTitle(Title);
    const QString Filters = DialogFilter(Filter);
    Dialog.setNameFilters(Filters.split(QStringLiteral(";;")));
    const QFileInfo Info(FileName);
    Dialog.setDirectory(Info.absolutePath());
    Dialog.selectFile(Info.fileName());
    // The extension the proposed name has is kept when the user types a
    // name without it, whatever filter is chosen.
    Dialog.SetExtension(Info.suffix());
}

bool kr::app::ExecExportSaveDialog(QWidget* Parent, QString& FileName, const QString& Title, const QString& Filter)
{
    kr::TSaveFileDialog Dialog(Parent);
    PrepareExportSaveDialog(Dialog, FileName, Title, Filter);
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenFile().isEmpty())
        return false;
    FileName = Dialog.ChosenFile();
    return true;
}

bool TUI::SaveExportFileDialog(QString& FileName, const QString& Title, const QString& Filter)
{
    return kr::app::ExecExportSaveDialog(QApplication::activeWindow(), FileName, Title, Filter);
}

void TUI::PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT)
{
    if (FPreviewingSection)
        return;
    FPreviewingSection = true;
    const auto Done = qScopeGuard([this] { FPreviewingSection = false; });
    // The window is there before the engine fills it.
    PreviewWindow();
    FExportEngine.StartExport(ptRTF, Doc, TemplateName, false, DT);
    if (!FPreviewForm || !FPreviewForm->HasSomethingToPReview())
        return;
    // Asked from a window over the export wizard, the preview must take
    // input above the wizard too.
    FPreviewForm->ShowAndBringForward();
}

namespace {

// The current bill's chosen templates of one kind; false without a bill.
bool ChosenTemplates(void (krBillExportOptions::TBillExportOptions::*Kind)(QStringList&) const, QStringList& Chosen)
{
    const TBill* Bill = Current->Bill();
    if (!Bill)
        return false;
    if (const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()))
        (Choices->*Kind)(Chosen);
    return true;
}

} // namespace

bool TUI::PreviewJBillSpreadsheet()
{
    QStringList Chosen;
    if (!ChosenTemplates(&krBillExportOptions::TBillExportOptions::JBillTemplates, Chosen))
        return false;
    return PreviewTemplates(Chosen, edJBill, false, ptXLSX);
}

bool TUI::PreviewBill()
{
    QStringList Chosen;
    if (!ChosenTemplates(&krBillExportOptions::TBillExportOptions::BillTemplates, Chosen))
        return false;
    const kr::TPreviewStep Step = kr::PreviewStep(Chosen, FExportEngine.TemplateQueries());
    return PreviewTemplates(Step.Templates, edBill, false, Step.Preview);
}
