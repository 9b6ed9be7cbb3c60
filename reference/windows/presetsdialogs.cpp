#include "reference/windows/presetsdialogs.h"

#include "windows/base/savefiledialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

TPresetsDialogService DefaultDialogs;
TPresetsDialogService* Installed = nullptr;

const QString XmlFilter = QStringLiteral("XML Files (*.xml);;All Files (*)");

} // namespace

TPresetsDialogService::~TPresetsDialogService() = default;

bool TPresetsDialogService::InputQuery(const QString& Caption, const QString& Prompt, QString& Value)
{
    bool Ok = false;
    const QString Typed =
        QInputDialog::getText(QApplication::activeWindow(), Caption, Prompt, QLineEdit::Normal, Value, &Ok);
    if (Ok)
        Value = Typed;
    return Ok;
}

TPresetImportExportForm::TPresetImportExportForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("PresetImportExportForm"));
    setWindowTitle(QStringLiteral("Select Presets..."));
    resize(398, 400);
    setMinimumHeight(400);
    auto* Layout = new QVBoxLayout(this);
    FCheckList = new QListWidget(this);
    FCheckList->setObjectName(QStringLiteral("CheckList"));
    Layout->addWidget(FCheckList);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    auto* OK = new QPushButton(QStringLiteral("OK"), this);
    auto* Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Buttons->addWidget(OK);
    Buttons->addWidget(Cancel);
    Layout->addLayout(Buttons);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TPresetsDialogService::ChoosePresets(const QStringList& Rows, QList<bool>& Checked)
{
    TPresetImportExportForm Form(QApplication::activeWindow());
    QListWidget* List = Form.CheckList();
    for (int i = 0; i < Rows.size(); ++i) {
        auto* Item = new QListWidgetItem(Rows[i], List);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(i < Checked.size() && Checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    if (Form.exec() != QDialog::Accepted)
        return false;
    Checked.clear();
    for (int i = 0; i < List->count(); ++i)
        Checked << (List->item(i)->checkState() == Qt::Checked);
    return true;
}

bool TPresetsDialogService::OpenPresetsFile(const QString& Folder, QString& FileName)
{
    const QString Chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), Folder, XmlFilter);
    if (Chosen.isEmpty())
        return false;
    FileName = Chosen;
    return true;
}

bool TPresetsDialogService::SavePresetsFile(const QString& Folder, QString& FileName)
{
    kr::TSaveFileDialog Dialog(QApplication::activeWindow(), Folder, XmlFilter);
    Dialog.SetExtension(QStringLiteral("xml"));
    Dialog.selectFile(FileName);
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenFile().isEmpty())
        return false;
    FileName = Dialog.ChosenFile();
    return true;
}

TPresetsDialogService& PresetsDialogs()
{
    return Installed ? *Installed : DefaultDialogs;
}

TPresetsDialogService* InstallPresetsDialogService(TPresetsDialogService* Service)
{
    return std::exchange(Installed, Service);
}
