/*
 * Shows a modal table of characters and returns the one picked. Choose stores the caller's widget,
 * runs the dialog and reads the table's current cell once it has closed; in between, showEvent
 * refills the cells in the caller's font. Buttons, double-click and Enter all end in done, and a
 * character is returned for CharMapOk alone. The current cell lives in the table of one shared
 * window, so it carries over to the next use.
 */
#include "grid/charmap/charmapform.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace {

// The results the window closes with.
constexpr int CharMapOk = 1;
// Escape and the close box end with QDialog's own 0 instead. Choose compares with CharMapOk, so
// both count as no choice.
constexpr int CharMapCancel = 2;

// The QPointer turns null if the window is deleted elsewhere, so Instance then builds a new one
// and CharMapFree has nothing to delete.
QPointer<TCharMapForm>& CharMapInstance()
{
    static QPointer<TCharMapForm> Form;
    return Form;
}

// Run as the application ends, while its widgets still stand.
void CharMapFree()
{
    delete CharMapInstance().data();
}

} // namespace

TCharMapForm::TCharMapForm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Extended Characters"));
    setModal(true);
    resize(541, 431);
    setMinimumSize(393, 246);
    auto* Layout = new QVBoxLayout(this);
    FCharMap = new QTableWidget(Rows, Columns, this);
    FCharMap->setObjectName(QStringLiteral("CharMap"));
    FCharMap->horizontalHeader()->hide();
    FCharMap->verticalHeader()->hide();
    FCharMap->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FCharMap->verticalHeader()->setDefaultSectionSize(32);
    FCharMap->horizontalHeader()->setMinimumSectionSize(32);
    FCharMap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FCharMap->setSelectionMode(QAbstractItemView::SingleSelection);
    FCharMap->setShowGrid(true);
    // Mouse events reach a table through its viewport and keys through the table itself, so both
    // are watched.
    FCharMap->viewport()->installEventFilter(this);
    FCharMap->installEventFilter(this);
    Layout->addWidget(FCharMap, 1);

    auto* Panel = new QWidget(this);
    Panel->setFixedHeight(41);
    auto* PanelLayout = new QHBoxLayout(Panel);
    PanelLayout->setContentsMargins(6, 0, 6, 0);
    FCodeLabel = new QLabel(QStringLiteral("Alt +"), Panel);
    FCodeLabel->setObjectName(QStringLiteral("CodeLabel"));
    FSelectBtn = new QPushButton(QStringLiteral("Select"), Panel);
    FSelectBtn->setObjectName(QStringLiteral("SelectBtn"));
    FButton2 = new QPushButton(QStringLiteral("Close"), Panel);
    FButton2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* B : {FSelectBtn, FButton2}) {
        // Neither button claims Enter for itself. The filter sees it first and makes it a choice,
        // even with the focus on Close.
        B->setAutoDefault(false);
        B->installEventFilter(this);
    }
    PanelLayout->addWidget(FCodeLabel, 1);
    PanelLayout->addWidget(FSelectBtn);
    PanelLayout->addWidget(FButton2);
    Layout->addWidget(Panel);

    connect(FSelectBtn, &QPushButton::clicked, this, [this] { done(CharMapOk); });
    connect(FButton2, &QPushButton::clicked, this, [this] { done(CharMapCancel); });
    connect(FCharMap, &QTableWidget::cellDoubleClicked, this, [this] { done(CharMapOk); });
}

TCharMapForm* TCharMapForm::Instance()
{
    QPointer<TCharMapForm>& Form = CharMapInstance();
    if (!Form) {
        Form = new TCharMapForm;
        qAddPostRoutine(CharMapFree);
    }
    return Form;
}

// Code 233 gives "é: Alt + 0233", the code being padded to three digits after a fixed 0; 256 gives
// the bare character.
QString TCharMapForm::CodeText(int Code)
{
    const QString Char = QString(QChar(static_cast<char16_t>(Code)));
    if (Code >= 256)
        return Char;
    return Char + QStringLiteral(": Alt + 0") + QStringLiteral("%1").arg(Code, 3, 10, QLatin1Char('0'));
}

void TCharMapForm::Fill()
{
    // Deletes the old items, so no pointer to a cell may be kept from one showing to the next.
    FCharMap->clearContents();
    QFont Font = FGrid ? FGrid->font() : FCharMap->font();
    Font.setPointSize(12);
    FCharMap->setFont(Font);
    for (int R = 0; R < Rows; ++R)
        for (int C = 0; C < Columns; ++C) {
            auto* Cell = new QTableWidgetItem(QString(QChar(static_cast<char16_t>(CodeOf(R, C)))));
            Cell->setTextAlignment(Qt::AlignCenter);
            Cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            FCharMap->setItem(R, C, Cell);
        }
}

void TCharMapForm::UpdateCodeLabel()
{
    // The table reports -1 when no cell is current, which is read as the first cell, code 160.
    const int R = std::max(0, FCharMap->currentRow());
    const int C = std::max(0, FCharMap->currentColumn());
    FCodeLabel->setText(CodeText(CodeOf(R, C)));
}

void TCharMapForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The selection stays between uses; the cells are filled afresh.
    const int R = FCharMap->currentRow();
    const int C = FCharMap->currentColumn();
    Fill();
    FCharMap->setCurrentCell(std::max(0, R), std::max(0, C));
    UpdateCodeLabel();
    FCharMap->setFocus(Qt::OtherFocusReason);
}

bool TCharMapForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FCharMap->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        // After the grid has moved its selection.
        const bool Handled = QDialog::eventFilter(Watched, Event);
        // The filter runs before the table handles the release. The queued call waits for the
        // event loop, when the current cell is the clicked one.
        QMetaObject::invokeMethod(this, [this] { UpdateCodeLabel(); }, Qt::QueuedConnection);
        return Handled;
    }
    if (Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            done(CharMapOk);
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

QChar TCharMapForm::Choose(QWidget* Grid)
{
    // Must come before exec, since showing the window fills the cells in this widget's font.
    SetGrid(Grid);
    const int Result = exec();
    if (Result != CharMapOk)
        return QChar();
    const QTableWidgetItem* Cell = FCharMap->currentItem();
    if (!Cell || Cell->text().isEmpty())
        return QChar();
    return Cell->text().at(0);
}
