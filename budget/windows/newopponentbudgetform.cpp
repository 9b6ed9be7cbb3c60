/*
 * Builds the dialog that asks for a new opponent's name and initials and, on request, an Excel
 * workbook to start from. Its three handlers keep the boxes in step: a change of name rewrites the
 * initials, the tick box opens the file row, and the browse button fills in the path. Nothing is
 * stored in the bill here; OK and Cancel just end the dialog with a result, and the caller reads
 * the boxes afterwards.
 */
#include "budget/windows/newopponentbudgetform.h"

#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/framework/krlist.h"
#include "core/framework/texthelpers.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

TNewOpponentBudgetForm::TNewOpponentBudgetForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("NewOpponentBudgetForm"));
    setWindowTitle(QStringLiteral("New Opponent Budget"));
    setMinimumSize(463, 149);
    auto* G = new QGridLayout(this);
    G->addWidget(new QLabel(QStringLiteral("Opponent Name"), this), 0, 0);
    FOpponentNameBox = new QLineEdit(this);
    FOpponentNameBox->setObjectName(QStringLiteral("OpponentNameBox"));
    G->addWidget(FOpponentNameBox, 0, 1);
    G->addWidget(new QLabel(QStringLiteral("Initials"), this), 1, 0);
    FInitialsBox = new QLineEdit(this);
    FInitialsBox->setObjectName(QStringLiteral("InitialsBox"));
    // The limit also holds for text set by code: QLineEdit cuts longer initials taken from a name
    // to ten characters.
    FInitialsBox->setMaxLength(10);
    G->addWidget(FInitialsBox, 1, 1);

    FXLSBox = new QCheckBox(QStringLiteral("Create from Excel Budget"), this);
    FXLSBox->setObjectName(QStringLiteral("XLSBox"));
    FXLSFileNameBox = new QLineEdit(this);
    FXLSFileNameBox->setObjectName(QStringLiteral("XLSFileNameBox"));
    FXLSFileNameBox->setEnabled(false);
    FBrowseFileBtn = new QPushButton(QStringLiteral("..."), this);
    FBrowseFileBtn->setObjectName(QStringLiteral("BrowseFileBtn"));
    FBrowseFileBtn->setEnabled(false);
    // The import is offered: the box, then the file with its browse button.
    G->addWidget(FXLSBox, 2, 0, 1, 2);
    auto* FileRow = new QHBoxLayout;
    FileRow->addWidget(FXLSFileNameBox, 1);
    FileRow->addWidget(FBrowseFileBtn);
    G->addLayout(FileRow, 3, 0, 1, 2);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    FOKBtn = new QPushButton(QStringLiteral("OK"), this);
    FOKBtn->setObjectName(QStringLiteral("OKBtn"));
    FOKBtn->setDefault(true);
    FCancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    Buttons->addWidget(FOKBtn);
    Buttons->addWidget(FCancelBtn);
    G->addLayout(Buttons, 4, 0, 1, 2);

    // textChanged fires for setText as well as for typing, so a name put in by code fills the
    // initials too. The tick box uses clicked, which setChecked does not emit; code that ticks it
    // that way must call XLSBoxClick itself.
    connect(FOpponentNameBox, &QLineEdit::textChanged, this, [this] { OpponentNameBoxChange(); });
    connect(FXLSBox, &QCheckBox::clicked, this, [this] { XLSBoxClick(); });
    connect(FBrowseFileBtn, &QPushButton::clicked, this, [this] { BrowseFileBtnClick(); });
    connect(FOKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString TNewOpponentBudgetForm::ProposedName(const TBill& Bill)
{
    const TkrDataList* Budgets = Bill.OpponentBudgets();
    // The loop has no upper limit but must end, as n budgets can take at most n of the candidates.
    // With "opponent 1" and "Opponent 3" in the bill the answer is "Opponent 2"; with a null or
    // empty list it is "Opponent 1".
    for (int i = 1;; ++i) {
        const QString Candidate = QStringLiteral("Opponent ") + QString::number(i);
        bool Used = false;
        // Testing Used in the condition stops at the first match, so a later budget of another
        // name cannot reset it.
        for (int j = 0; Budgets && j < Budgets->Count() && !Used; ++j)
            if (auto* B = dynamic_cast<const TOpponentBudget*>(Budgets->GetItem(j)))
                Used = B->OpponentName().compare(Candidate, Qt::CaseInsensitive) == 0;
        if (!Used)
            return Candidate;
    }
}

// The initials are replaced as a whole, so initials typed by hand last until the next change of
// the name.
void TNewOpponentBudgetForm::OpponentNameBoxChange() { FInitialsBox->setText(WordInitials(FOpponentNameBox->text())); }

void TNewOpponentBudgetForm::BrowseFileBtnClick()
{
    // The folder of the last workbook chosen, while the program runs.
    static QString LastFolder;
    const QString Name = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), LastFolder,
                                                      QStringLiteral("Excel Files (*.xls *.xlsx);;All Files (*)"));
    // A cancelled file dialog returns an empty name; the path shown and the remembered folder then
    // stay as they were.
    if (Name.isEmpty())
        return;
    LastFolder = QFileInfo(Name).absolutePath();
    FXLSFileNameBox->setText(Name);
}

void TNewOpponentBudgetForm::XLSBoxClick()
{
    FXLSFileNameBox->setEnabled(FXLSBox->isChecked());
    FBrowseFileBtn->setEnabled(FXLSBox->isChecked());
}
