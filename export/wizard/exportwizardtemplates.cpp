// The wizard's template lists, the check-list picker over a template box,
// and whether the chosen templates allow a spreadsheet file.

#include "export/wizard/exportwizard.h"

#include "core/bill/bill.h"
#include "core/framework/karvell.h"

#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QStyledItemDelegate>

namespace {

// Turns the engine's template lists into a pop-up check list and reads the choice back as text.
// LoadTemplateLists fills the lists, TemplateBoxEnter opens one of them over its box, and
// chkLstbxExit writes the ticked names back as "[A, B]". That text is the stored form of the
// choice: the ticks are rebuilt from it, and SelectedTemplatesCanDoXLS looks its names up in the
// full lists. CurrentTemplateBox and CurrentTemplateList say which row the single shared list
// serves, so an open list must be closed before they change.
constexpr int IconSize = 16;

// The four pictures: word processor, PDF, spreadsheet, greyed spreadsheet.
// The desktop theme's where it has one, else a drawn page with its mark.
QPixmap DrawnIcon(int Which)
{
    // Entries 2 and 3 share a theme name, mark and colour; greying at the end is what sets 3
    // apart.
    static const char* const Themes[] = {"x-office-document", "application-pdf", "x-office-spreadsheet",
                                         "x-office-spreadsheet"};
    QPixmap Picture;
    const QIcon Themed = QIcon::fromTheme(QString::fromLatin1(Themes[Which]));
    if (!Themed.isNull())
        Picture = Themed.pixmap(IconSize, IconSize);
    // A theme may return a smaller pixmap than asked for, which would upset the column spacing in
    // the check list, so a picture of another width is replaced by the drawn one.
    if (Picture.isNull() || Picture.width() != IconSize) {
        static const QColor Colours[] = {QColor(0x2b, 0x57, 0x9a), QColor(0xc0, 0x1c, 0x1c), QColor(0x1d, 0x6f, 0x42),
                                         QColor(0x1d, 0x6f, 0x42)};
        static const char* const Marks[] = {"W", "P", "X", "X"};
        Picture = QPixmap(IconSize, IconSize);
        Picture.fill(Qt::transparent);
        // The painter ends with this block, so nothing is still painting on the pixmap when it is
        // greyed or returned.
        QPainter P(&Picture);
        P.setRenderHint(QPainter::Antialiasing);
        P.setPen(QColor(0x60, 0x60, 0x60));
        P.setBrush(Qt::white);
        // The half-pixel offsets put the one-pixel outline on pixel centres: columns 2 to 13 and
        // rows 0 to 15, which just fits the 16-pixel square.
        P.drawRect(QRectF(2.5, 0.5, 11, 15));
        P.setPen(Qt::NoPen);
        P.setBrush(Colours[Which]);
        P.drawRect(QRectF(0, 4, 10, 9));
        QFont F = P.font();
        F.setPixelSize(8);
        F.setBold(true);
        P.setFont(F);
        P.setPen(Qt::white);
        P.drawText(QRectF(0, 4, 10, 9), Qt::AlignCenter, QString::fromLatin1(Marks[Which]));
    }
    // The style makes the disabled look, so it matches other greyed icons. Without a style the
    // picture stays in colour.
    if (Which == 3) {
        QStyleOption Option;
        if (QApplication::style())
            Picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, Picture, &Option);
    }
    return Picture;
}

// Which must be 0 to 3, as it indexes the arrays directly. Each picture is made at its first use
// and then kept, since paint asks for two or three of them per row.
QPixmap WizardIcon(int Which)
{
    // Being local, the array is built at the first call and not at program start, when there is no
    // application object yet for QPixmap to rely on.
    static QPixmap Pictures[4];
    if (Pictures[Which].isNull())
        Pictures[Which] = DrawnIcon(Which);
    return Pictures[Which];
}

// An entry of the check list: its check box and name as usual, then at the
// right the word-processor and PDF icons and, for a template that can be
// written as a spreadsheet, the spreadsheet icon.
class TPickerDelegate final : public QStyledItemDelegate
{
public:
    TPickerDelegate(const TTemplateNames* const* List, QObject* Parent) : QStyledItemDelegate(Parent), FList(List) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::paint(Painter, Option, Index);
        const TTemplateNames* List = *FList;
        // Icons are matched to entries by row number alone, so the check list must keep the order
        // of the template list. A reload can shorten that list while entries are still shown,
        // hence the range test.
        if (!List || Index.row() >= List->size())
            return;
        const bool Selected = Option.state & QStyle::State_Selected;
        const QRect R = Option.rect;
        // Covers the highlight behind the icons. With R.right() at 199 the strip is 144 to 199,
        // and the icons take 182 to 197, 164 to 179 and 146 to 161.
        if (Selected)
            Painter->fillRect(QRect(R.right() - 55, R.top(), 56, R.height()), Qt::white);
        const int Top = R.top() + (R.height() - IconSize) / 2;
        int Right = R.right() - 2;
        auto Draw = [&](int Which) {
            Painter->drawPixmap(Right - IconSize + 1, Top, WizardIcon(Which));
            Right -= IconSize + 2;
        };
        Draw(0);
        Draw(1);
        const TExportingTemplate* T = (*List)[Index.row()].Template;
        if (T && T->CanDoXLS())
            Draw(2);
    }

private:
    // Points at the wizard's pointer and not at a list, so the delegate follows when
    // TemplateBoxEnter switches to another row's list.
    const TTemplateNames* const* FList;
};

} // namespace

QIcon TExportWizard::FileTypeIcon(int Which)
{
    return QIcon(WizardIcon(Which));
}

void TExportWizard::InstallPickerDelegate()
{
    // A view does not take ownership of its delegate; the check list given as parent deletes it.
    FChkLstbx->setItemDelegate(new TPickerDelegate(&CurrentTemplateList, FChkLstbx));
}

// The lists -----------------------------------------------------------------------

void TExportWizard::LoadTemplateLists()
{
    const bool Superseded = FShowSupersededBox->isChecked();
    const bool cls = CLS(), ip = IP(), cop = COP(), crim = Crim();
    // This edition loads just these two lists. The others keep what they held, and the narrowing
    // by funding further down is not reached.
    if (Karvell->BudgetEdition()) {
        FEngine.GetCostsBudgetTemplates(CostsBudgetTemplates, Superseded, cls, ip, cop);
        FEngine.GetBreakdownTemplates(BreakdownTemplates, Superseded, cls, ip, cop);
        return;
    }
    if (ip || cop) {
        FEngine.GetBreakdownTemplates(BreakdownTemplates, Superseded, cls, ip, cop);
        FEngine.GetJBillTemplates(JBillTemplates, Superseded, cls, ip, cop);
        FEngine.GetJBillScheduleTemplates(JBillScheduleTemplates, Superseded, cls, ip, cop);
    }
    if (ip)
        FEngine.GetCostsBudgetTemplates(CostsBudgetTemplates, Superseded, cls, ip, cop);
    if (cls) {
        FEngine.GetClaim1Templates(Claim1Templates, Superseded);
        FEngine.GetCasePlanTemplates(CasePlanTemplates, Superseded);
    }
    if (cls && ip)
        FEngine.GetCLSScheduleTemplates(CLSScheduleTemplates, Superseded, true, true);
    FEngine.GetBillTemplates(BillTemplates, Superseded, cls, ip, cop, crim);
    FEngine.GetNOCTemplates(NOCTemplates, Superseded, cls, ip, cop);
    FEngine.GetMiscTemplates(MiscTemplates, Superseded, cls, ip, cop, crim);
    FEngine.GetFrontSheetTemplates(FrontSheetTemplates, Superseded, cls, ip, cop, crim);
    FEngine.GetScheduleTemplates(ScheduleTemplates, Superseded, cls, ip, cop, crim);
    FEngine.GetReportTemplates(ReportTemplates, Superseded, cls, ip, cop, crim);

    // A bill that shows one kind of funding only is offered no bill of both,
    // and a Court of Protection or criminal bill only its own kind.
    const uint8_t View = FBill ? FBill->ShowCLSIP() : uint8_t(btAll);
    // Without a bill the view counts as btAll, so nothing is taken out.
    if (View == btAll)
        return;
    // Under btCOP, a template for both CLS and IP goes, and so does one that is not ISCOP. Under a
    // view other than btCOP and btCrim only the combined ones go. An entry with no template is
    // kept, as there is nothing to judge it by.
    auto Keep = [View](const TExportingTemplate* T) {
        if (!T)
            return true;
        if (T->IsCLSandIP())
            return false;
        if (View == btCOP && !T->ISCOP())
            return false;
        if (View == btCrim && !T->ISCrim())
            return false;
        return true;
    };
    // Runs from the end because removeAt moves later entries down: after removing 2, the old 3
    // sits at 2, and a forward loop would step over it.
    for (qsizetype i = BillTemplates.size() - 1; i >= 0; --i)
        if (!Keep(BillTemplates[i].Template))
            BillTemplates.removeAt(i);
    if (View == btCOP)
        for (qsizetype i = BreakdownTemplates.size() - 1; i >= 0; --i)
            if (BreakdownTemplates[i].Template && !BreakdownTemplates[i].Template->ISCOP())
                BreakdownTemplates.removeAt(i);
}

// Fetches with every flag on, superseded templates included, so a name in a box can be found even
// when the shown lists leave it out. It covers the five kinds SelectedTemplatesCanDoXLS checks and
// must run before it, or named templates are not found.
void TExportWizard::LoadFullTemplateLists()
{
    FEngine.GetCostsBudgetTemplates(CostsBudgetTemplatesFull, true, true, true, true);
    FEngine.GetBreakdownTemplates(BreakdownTemplatesFull, true, true, true, true);
    FEngine.GetJBillTemplates(JBillTemplatesFull, true, true, true, true);
    FEngine.GetJBillScheduleTemplates(JBillScheduleTemplatesFull, true, true, true, true);
    FEngine.GetReportTemplates(ReportTemplatesFull, true, true, true, true, true);
}

bool TExportWizard::IsTemplateInList(const QString& Name, const QString& Text)
{
    // The name must have a bracket or comma on both sides, so "Bill" is found in "[Bill, Short]"
    // but not in "[Bill 2]". The four tests are first or later position, each as last name or not.
    return Text.contains(u'[' + Name + u']') || Text.contains(u'[' + Name + u',') ||
           Text.contains(QStringLiteral(", ") + Name + u']') || Text.contains(QStringLiteral(", ") + Name + u',');
}

bool TExportWizard::SelectedTemplatesCanDoXLS() const
{
    const std::pair<TDocumentRow, const TTemplateNames*> Kinds[] = {
        {drCostsBudget, &CostsBudgetTemplatesFull}, {drBreakdown, &BreakdownTemplatesFull},
        {drJBill, &JBillTemplatesFull},             {drJBillSchedule, &JBillScheduleTemplatesFull},
        {drReport, &ReportTemplatesFull},
    };
    for (const auto& [Row, Full] : Kinds) {
        if (!Ticked(Row))
            continue;
        const QString Text = TemplateText(Row);
        // A ticked document with no template named counts as able to be a spreadsheet.
        if (Text.isEmpty() || Text == u"[]")
            return true;
        // One capable template in one ticked row is enough; the rest need not be.
        for (const TNamedTemplate& Entry : *Full)
            if (Entry.Template && Entry.Template->CanDoXLS() && IsTemplateInList(Entry.Name, Text))
                return true;
    }
    return false;
}

void TExportWizard::ShowSupersededBoxClick()
{
    // Only the lists are reloaded; the names already in the boxes stay.
    LoadTemplateLists();
}

// The picker ----------------------------------------------------------------------

void TExportWizard::TemplateBoxEnter(TDocumentRow Row)
{
    // Must come before the two assignments below, or the ticks made for the old box would be
    // written into the new one.
    if (FChkLstbx->isVisible())
        chkLstbxExit();
    CurrentTemplateBox = FRows[Row].TemplateBox;
    CurrentTemplateList = FRows[Row].List;

    FChkLstbx->clear();
    const QString Text = CurrentTemplateBox->text();
    for (const TNamedTemplate& Entry : *CurrentTemplateList) {
        auto* Item = new QListWidgetItem(Entry.Name, FChkLstbx);
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Item->setCheckState(IsTemplateInList(Entry.Name, Text) ? Qt::Checked : Qt::Unchecked);
    }
    // Gives Space and Enter an entry to act on straight away.
    if (FChkLstbx->count() > 0)
        FChkLstbx->setCurrentRow(0);

    // The list's height shows up to twelve entries; it stands over the box,
    // or ends at the window's bottom when it would pass it.
    const int RowHeight = std::max(FChkLstbx->sizeHintForRow(0), FChkLstbx->fontMetrics().height() + 4);
    // An empty list still gets one row of height; sizeHintForRow is then -1, so the font height
    // decides.
    const int Rows = std::clamp(int(FChkLstbx->count()), 1, 12);
    const int Height = Rows * RowHeight + 2 * FChkLstbx->frameWidth();
    const QPoint At = CurrentTemplateBox->mapTo(this, QPoint(0, 0));
    int Top = At.y();
    // In a window 600 high, a box at 500 with a list 242 high would reach 742, so the list starts
    // at 358.
    if (Top + Height > height())
        Top = height() - Height;
    FChkLstbx->setGeometry(At.x(), Top, CurrentTemplateBox->width(), Height);
    FChkLstbx->show();
    FChkLstbx->raise();
    FChkLstbx->setFocus(Qt::OtherFocusReason);
}

void TExportWizard::chkLstbxExit()
{
    // Makes a second call harmless: once hidden, the list no longer writes to the box.
    if (!CurrentTemplateBox || !FChkLstbx->isVisible())
        return;
    QStringList Ticked;
    for (int i = 0; i < FChkLstbx->count(); ++i)
        if (FChkLstbx->item(i)->checkState() == Qt::Checked)
            Ticked << FChkLstbx->item(i)->text();
    // Names go in list order, not in the order they were ticked. With none ticked the text is
    // "[]".
    CurrentTemplateBox->setText(u'[' + Ticked.join(QStringLiteral(", ")) + u']');
    FChkLstbx->hide();
    // Any choice may change whether a spreadsheet is possible.
    UpdateNavigation(false);
}

void TExportWizard::BillTypePageMouseDown(QObject* /*Watched*/)
{
    if (FChkLstbx->isVisible())
        chkLstbxExit();
}

// Returns true for a key it has dealt with and false for others, such as the arrows, which are
// left to the caller.
bool TExportWizard::PickerKey(QKeyEvent* Key)
{
    QListWidgetItem* Item = FChkLstbx->currentItem();
    switch (Key->key()) {
    case Qt::Key_Space:
        if (Item)
            Item->setCheckState(Item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Escape closes like Tab and keeps the ticks; it does not cancel them.
    case Qt::Key_Escape: {
        // Enter over a list with nothing ticked chooses the highlighted
        // template, as a list a user picks from does.
        const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
        if (Enter && Item) {
            bool AnyTicked = false;
            for (int i = 0; i < FChkLstbx->count() && !AnyTicked; ++i)
                AnyTicked = FChkLstbx->item(i)->checkState() == Qt::Checked;
            if (!AnyTicked)
                Item->setCheckState(Qt::Checked);
        }
        // Closed by moving on from the box, as if the box had been left.
        const bool Back = Key->key() == Qt::Key_Backtab;
        QWidget* Box = CurrentTemplateBox;
        QWidget* Next = Box;
        // Walks the focus chain to the next visible, enabled control that takes Tab, passing over
        // the check list itself. Coming back round to the box ends the search, and the focus is
        // then not moved.
        do
            Next = Back ? Next->previousInFocusChain() : Next->nextInFocusChain();
        while (Next && Next != Box &&
               (Next == FChkLstbx || !Next->isVisible() || !Next->isEnabled() ||
                !(Next->focusPolicy() & Qt::TabFocus)));
        chkLstbxExit();
        if (Next && Next != Box)
            Next->setFocus(Back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}
