#include "reference/windows/presetsdialogs.h"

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

bool TPresetsDialogService::ChoosePresets(const QStringList& Rows, QList<bool>& Checked)
{
    QDialog Form(QApplication::activeWindow());
    Form.setObjectName(QStringLiteral("PresetImportExportForm"));
    Form.setWindowTitle(QStringLiteral("Select Presets..."));
    Form.resize(398, 400);
    Form.setMinimumHeight(400);
    auto* Layout = new QVBoxLayout(&Form);
    auto* List = new QListWidget(&Form);
    List->setObjectName(QStringLiteral("CheckList"));
    for (int i = 0; i < Rows.size(); ++i) {
        auto* Item = new QListWidgetItem(Rows[i], List);
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(i < Checked.size() && Checked[i] ? Qt::Checked : Qt::Unchecked);
    }
    Layout->addWidget(List);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    auto* OK = new QPushButton(QStringLiteral("OK"), &Form);
    auto* Cancel = new QPushButton(QStringLiteral("Cancel"), &Form);
    Buttons->addWidget(OK);
    Buttons->addWidget(Cancel);
    Layout->addLayout(Buttons);
    QObject::connect(OK, &QPushButton::clicked, &Form, &QDialog::accept);
    QObject::connect(Cancel, &QPushButton::clicked, &Form, &QDialog::reject);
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
    QFileDialog Dialog(QApplication::activeWindow(), QString(), Folder, XmlFilter);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setDefaultSuffix(QStringLiteral("xml"));
    Dialog.selectFile(FileName);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = Dialog.selectedFiles().first();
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
