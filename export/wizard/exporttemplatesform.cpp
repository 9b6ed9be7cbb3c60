/*
 * Builds and runs a modal window in which export templates are listed in a tree and the selected
 * one is edited on tabbed pages. Selecting a node or turning to a page leads to ShowActivePage,
 * which fills just the visible page from SelectedTemplate; edits go the other way, straight from a
 * box's signal into the template's setter. FFilling and signal blockers keep the filling from
 * being taken for an edit. Changed templates stay in memory until FormClose, where
 * SaveChangedTemplates walks the tree and writes them, so the tree must still be full at that
 * point.
 */
#include "export/wizard/exporttemplatesform.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/busymessage.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/rtftext.h"
#include "core/framework/windowtypes.h"
#include "core/work/disbursement.h"
#include "export/billmodel/columnbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/engine/templateregistry.h"
#include "export/engine/viewerlaunch.h"
#include "grid/frame/gridimages.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTreeWidget>

namespace {

// Indexes into kr::GridImages for the group nodes; NodeIcon shows the second one while the node is
// selected.
constexpr int GroupImage = 20;
constexpr int GroupSelectedImage = 21;

// Where a template goes in the tree: the caption of its top-level node and the image of its own
// child node, not of the group node.
struct TGroupPlace
{
    QString Node;
    int Image = 1;
};

// Compares without regard to case, so a group spelled "lsc forms" still finds its row. The
// QLatin1String view limits B to Latin-1 text.
bool Same(const QString& A, const char* B) { return A.compare(QLatin1String(B), Qt::CaseInsensitive) == 0; }

// The group node a template of Group goes under, and the image of its node;
// false when the edition does not show the group.
bool PlaceOfGroup(const QString& Group, bool Budget, TGroupPlace& Place)
{
    // The budget edition shows two groups and refuses the rest, so there an unknown group hides
    // its template. In the other editions an unknown group falls through to "Other Templates"
    // instead.
    if (Budget) {
        if (Same(Group, "Costs Budgets"))
            Place = {QStringLiteral("Costs Budgets"), 66};
        else if (Same(Group, "Breakdowns & Statements"))
            Place = {QStringLiteral("N260"), 31};
        else
            return false;
        return true;
    }
    struct TRow
    {
        const char* Group;
        const char* Node;
        int Image;
    };
    // Several groups may share a node: "LSC Forms" and "Legal Aid Forms" both give the node "Legal
    // Aid Forms" with image 24. The image belongs to the row, so templates under one node can
    // differ: "Electronic Bill Schedule Templates" get 30 beside the 63 of "Electronic Bill
    // Templates".
    static const TRow Rows[] = {
        {"Column Bill Templates", "Column Bill Templates", 23},
        {"Document Schedules", "Document Schedules", 64},
        {"Legal Aid Schedules", "Legal Aid Schedules", 65},
        {"Front & Back Sheets", "Front & Back Sheets", 28},
        {"Legal Aid Forms", "Legal Aid Forms", 24},
        {"LSC Forms", "Legal Aid Forms", 24},
        {"Notices Of Commencement", "Notices Of Commencement", 26},
        {"Legal Aid Case Plans", "Legal Aid Case Plans", 25},
        {"LSC Case Plans", "Legal Aid Case Plans", 25},
        {"Reports", "Reports", 30},
        {"Breakdowns & Statements", "Breakdowns & Statements", 31},
        {"Costs Budgets", "Costs Budgets", 66},
        {"Electronic Bill Templates", "Electronic Bill Templates", 63},
        {"Electronic Bill Schedule Templates", "Electronic Bill Templates", 30},
        {"New Format Bill Templates", "Electronic Bill Templates", 63},
    };
    for (const TRow& R : Rows)
        if (Same(Group, R.Group)) {
            Place = {QString::fromLatin1(R.Node), R.Image};
            return true;
        }
    // Reached when no row matches, so a template with a new or empty group is still listed.
    Place = {QStringLiteral("Other Templates"), 1};
    return true;
}

// A node's icon: its image, and the selected image when it differs.
QIcon NodeIcon(int Image, int SelectedImage)
{
    const QList<QPixmap>& Images = kr::GridImages();
    QIcon Icon;
    // An index outside the image list adds no pixmap, which leaves the node without an icon
    // instead of reading past the list.
    if (Image >= 0 && Image < Images.size())
        Icon.addPixmap(Images[Image], QIcon::Normal);
    // With equal indexes no second pixmap is needed, since QIcon falls back to the normal one for
    // a selected item.
    if (SelectedImage != Image && SelectedImage >= 0 && SelectedImage < Images.size())
        Icon.addPixmap(Images[SelectedImage], QIcon::Selected);
    return Icon;
}

// A group node is made with a null Template, and that null is how the rest of the window tells a
// group from a template. Both image numbers are kept in the node as well as the icon, because
// CopyTemplateBtnClick reads them back to give the copy the same look.
QTreeWidgetItem* MakeNode(const QString& Text, TExportingTemplate* Template, int Image, int SelectedImage)
{
    auto* Node = new QTreeWidgetItem(QStringList{Text});
    // The node holds a bare pointer and does not own the template. It goes in as void* made from
    // TExportingTemplate*, and TemplateOf must cast back to exactly that type; a TColumnBill is
    // reached afterwards by dynamic_cast.
    Node->setData(0, TExportTemplatesForm::TemplateRole, QVariant::fromValue(static_cast<void*>(Template)));
    Node->setData(0, TExportTemplatesForm::ImageRole, Image);
    Node->setData(0, TExportTemplatesForm::SelectedImageRole, SelectedImage);
    Node->setIcon(0, NodeIcon(Image, SelectedImage));
    return Node;
}

// Gives null for a null node and for a group node, so callers need one test for both.
TExportingTemplate* TemplateOf(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<TExportingTemplate*>(Node->data(0, TExportTemplatesForm::TemplateRole).value<void*>())
                : nullptr;
}

QLabel* Note(const QString& Text)
{
    auto* L = new QLabel(Text);
    L->setWordWrap(true);
    return L;
}

// The object name is set here so that each button can be found by it; the caption is what the user
// sees.
QPushButton* Button(const char* Name, const QString& Caption)
{
    auto* B = new QPushButton(Caption);
    B->setObjectName(QString::fromLatin1(Name));
    return B;
}

// A button with its explanation beside it.
QWidget* Explained(QPushButton* B, const QString& Text)
{
    auto* Row = new QWidget;
    auto* L = new QHBoxLayout(Row);
    L->setContentsMargins(0, 0, 0, 0);
    // The common minimum width lines up the explanations of buttons stacked on a page, as long as
    // no caption needs more room.
    B->setMinimumWidth(200);
    L->addWidget(B);
    L->addWidget(Note(Text), 1);
    return Row;
}

} // namespace

// --- Construction -----------------------------------------------------------------

TExportTemplatesForm::TExportTemplatesForm(TExportTemplateRegistry& Engine, QWidget* Parent)
    : TkrModal(Parent), FEngine(Engine)
{
    setObjectName(QStringLiteral("ExportTemplatesForm"));
    SetWindowType(wtExportTemplates);
    // The boxes write into the template at once, so there is nothing for a Cancel button to take
    // back. The OK button serves as Close.
    CancelBtn()->hide();
    OKBtn()->setText(QStringLiteral("Close"));
    setMinimumSize(820, 560);

    auto* Layout = new QHBoxLayout(ClientArea());
    auto* Split = new QSplitter(Qt::Horizontal);
    Layout->addWidget(Split);
    FTreeView = new QTreeWidget;
    FTreeView->setObjectName(QStringLiteral("TreeView"));
    FTreeView->setHeaderHidden(true);
    FTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection stays visible while the pages have the focus.
    FTreeView->setStyleSheet(QStringLiteral("QTreeWidget::item:selected:!active { background: palette(highlight); "
                                            "color: palette(highlighted-text); }"));
    Split->addWidget(FTreeView);
    FPageControl = new QTabWidget;
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Split->addWidget(FPageControl);
    Split->setSizes({300, 520});
    // The order of the tabs must match the pg constants, since ShowActivePage and FormShow use
    // them as tab indexes. A page inserted here without its constant would make the switch fill
    // the wrong page.
    FPageControl->addTab(BuildGeneralPage(), QStringLiteral("General"));
    FPageControl->addTab(BuildAppearancePage(), QStringLiteral("Appearance"));
    FPageControl->addTab(BuildPageSetupPage(), QStringLiteral("Page Setup"));
    FPageControl->addTab(BuildColumnsPage(), QStringLiteral("Columns && Lines"));
    FPageControl->addTab(BuildRepairPage(), QStringLiteral("Repair"));
    // The pages show the selected template: a click makes the item current
    // before it selects it, so a page filled on the current change would
    // show the template selected before (and a box typed into then would
    // carry that template's text into this one).
    connect(FTreeView, &QTreeWidget::itemSelectionChanged, this, [this] { TreeViewClick(); });
    // Connected after the tabs are added: the first addTab makes its page current, and the signal
    // would otherwise call PageControlChange while the later pages are not built yet.
    connect(FPageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    {
        // The guard gives the cursor back at the end of this block even if loading throws;
        // override cursors are stacked, so each set needs its restore.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto Restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        LoadTemplateTree();
    }
    // The list of fonts is filled once here, and ShowAppearancePage merely looks up the template's
    // font in it.
    const QSignalBlocker Block(FontNameBox);
    FontNameBox->clear();
    FontNameBox->addItems(QFontDatabase::families());
}

TExportTemplatesForm::~TExportTemplatesForm() = default;

QWidget* TExportTemplatesForm::BuildGeneralPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    HiddenBox = new QCheckBox(QStringLiteral("Hide this template in the Export Wizard"));
    HiddenBox->setObjectName(QStringLiteral("HiddenBox"));
    V->addWidget(HiddenBox);
    CopyTemplateBtn = Button("CopyTemplateBtn", QStringLiteral("Make a copy of this template"));
    V->addWidget(Explained(CopyTemplateBtn, QStringLiteral("Do this before making changes if you want to keep the "
                                                           "settings of the original template")));
    ResetBtn = Button("ResetBtn", QStringLiteral("Reset to Default Values"));
    V->addWidget(Explained(ResetBtn, QStringLiteral("If you have made changes and want to undo them all")));
    DeleteBtn = Button("DeleteBtn", QStringLiteral("Delete Template"));
    V->addWidget(Explained(DeleteBtn, QString()));
    ExportPhrasesBtn = Button("ExportPhrasesBtn", QStringLiteral("Export Phrases"));
    V->addWidget(Explained(ExportPhrasesBtn, QStringLiteral("Edit phrases specific to this template.")));
    V->addWidget(Note(QStringLiteral("You can restore a deleted template that Karvell has installed from the Repair "
                                     "tab. Templates created by the user cannot be restored.")));
    auto* Share = new QGroupBox(QStringLiteral("Share templates with others..."));
    auto* SL = new QHBoxLayout(Share);
    SaveBtn = Button("SaveBtn", QStringLiteral("Save Template As..."));
    ImportBtn = Button("ImportBtn", QStringLiteral("Import Templates"));
    SL->addWidget(SaveBtn);
    SL->addWidget(ImportBtn);
    V->addWidget(Share);
    V->addStretch(1);

    // The clicked signal comes from the user's action and not from setChecked, so ShowGeneralPage
    // can set the box without this handler running. That is why FFilling is not tested here.
    connect(HiddenBox, &QCheckBox::clicked, this, [this](bool Checked) {
        if (TExportingTemplate* T = SelectedTemplate())
            T->SetHidden(Checked);
    });
    connect(CopyTemplateBtn, &QPushButton::clicked, this, [this] { CopyTemplateBtnClick(); });
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] { DeleteBtnClick(); });
    connect(ExportPhrasesBtn, &QPushButton::clicked, this, [this] { ExportPhrasesBtnClick(); });
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(ImportBtn, &QPushButton::clicked, this, [this] { ImportBtnClick(); });
    return Page;
}

QWidget* TExportTemplatesForm::BuildAppearancePage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    auto* Form = new QFormLayout;
    V->addLayout(Form);
    FontNameBox = new QComboBox;
    FontNameBox->setObjectName(QStringLiteral("FontNameBox"));
    FontNameBox->setEditable(false);
    Form->addRow(QStringLiteral("Default Font"), FontNameBox);
    FontSizeBox = new QSpinBox;
    FontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
    FontSizeBox->setRange(1, MaxFontSize);
    Form->addRow(QStringLiteral("Size"), FontSizeBox);
    CellPAddingBox = LengthBox("CellPAddingBox", [](TExportingTemplate& T, int32_t V) { T.SetCellPadding(V); });
    Form->addRow(QStringLiteral("Default Cell Padding"), CellPAddingBox);
    FormShadingBox = new QCheckBox(QStringLiteral("Form Shading"));
    FormShadingBox->setObjectName(QStringLiteral("FormShadingBox"));
    FormProtectionBox = new QCheckBox(QStringLiteral("Form Protection"));
    FormProtectionBox->setObjectName(QStringLiteral("FormProtectionBox"));
    V->addWidget(FormShadingBox);
    V->addWidget(FormProtectionBox);
    V->addStretch(1);

    // The activated signal is sent when the user picks an entry, even the same one again, and not
    // when the index is set by code.
    connect(FontNameBox, &QComboBox::activated, this, [this] {
        if (TExportingTemplate* T = SelectedTemplate())
            T->SetDefaultFontName(FontNameBox->currentText());
    });
    // Unlike clicked, valueChanged also fires for setValue, so the fill has to be told apart by
    // FFilling. The template keeps the size in half points: 12 in the box is stored as 24.
    connect(FontSizeBox, &QSpinBox::valueChanged, this, [this](int Points) {
        if (TExportingTemplate* T = SelectedTemplate(); T && !FFilling)
            T->SetDefaultFontSize(Points * 2);
    });
    connect(FormShadingBox, &QCheckBox::clicked, this, [this](bool Checked) {
        if (TExportingTemplate* T = SelectedTemplate())
            T->SetFormShading(Checked);
    });
    connect(FormProtectionBox, &QCheckBox::clicked, this, [this](bool Checked) {
        if (TExportingTemplate* T = SelectedTemplate())
            T->SetFormProtection(Checked);
    });
    return Page;
}

QWidget* TExportTemplatesForm::BuildPageSetupPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    OrientationBox = new TkrRadioGroup(QStringLiteral("Orientation"));
    OrientationBox->setObjectName(QStringLiteral("OrientationBox"));
    OrientationBox->SetItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    // Filling the page sets the item index too; OrientationBoxClick returns at once while FFilling
    // is set, so a fill cannot alter the paper size.
    OrientationBox->OnClick = [this] { OrientationBoxClick(); };
    V->addWidget(OrientationBox);
    V->addWidget(new QLabel(QStringLiteral("Margins (centimetres)")));
    auto* Grid = new QFormLayout;
    V->addLayout(Grid);
    TopMarginBox = LengthBox("TopMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetTopMargin(V); });
    BottomMarginBox = LengthBox("BottomMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetBottomMargin(V); });
    LeftMarginBox = LengthBox("LeftMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetLeftMargin(V); });
    RightMarginBox = LengthBox("RightMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetRightMargin(V); });
    HeaderMarginBox = LengthBox("HeaderMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetHeaderMargin(V); });
    FooterMarginBox = LengthBox("FooterMarginBox", [](TExportingTemplate& T, int32_t V) { T.SetFooterMargin(V); });
    Grid->addRow(QStringLiteral("Top"), TopMarginBox);
    Grid->addRow(QStringLiteral("Bottom"), BottomMarginBox);
    Grid->addRow(QStringLiteral("Left"), LeftMarginBox);
    Grid->addRow(QStringLiteral("Right"), RightMarginBox);
    Grid->addRow(QStringLiteral("Header"), HeaderMarginBox);
    Grid->addRow(QStringLiteral("Footer"), FooterMarginBox);
    HeaderTextBox = new QPlainTextEdit;
    HeaderTextBox->setObjectName(QStringLiteral("HeaderTextBox"));
    FooterTextBox = new QPlainTextEdit;
    FooterTextBox->setObjectName(QStringLiteral("FooterTextBox"));
    for (QPlainTextEdit* Box : {HeaderTextBox, FooterTextBox}) {
        // Tab moves to the next box, as in the single-line boxes, instead of putting a tab
        // character into the header or footer.
        Box->setTabChangesFocus(true);
        Box->setMaximumHeight(70);
    }
    auto* Texts = new QFormLayout;
    Texts->addRow(QStringLiteral("Header"), HeaderTextBox);
    Texts->addRow(QStringLiteral("Footer"), FooterTextBox);
    V->addLayout(Texts);
    V->addStretch(1);
    // The textChanged signal also fires for setPlainText, so HeaderFooterChange depends on
    // FFilling to ignore the filling of the page.
    connect(HeaderTextBox, &QPlainTextEdit::textChanged, this, [this] { HeaderFooterChange(true); });
    connect(FooterTextBox, &QPlainTextEdit::textChanged, this, [this] { HeaderFooterChange(false); });
    return Page;
}

QWidget* TExportTemplatesForm::BuildColumnsPage()
{
    auto* Page = new QWidget;
    FColumnsPage = Page;
    auto* H = new QHBoxLayout(Page);
    ColumnPositionsBox = new QTableWidget(0, 2);
    ColumnPositionsBox->setObjectName(QStringLiteral("ColumnPositionsBox"));
    ColumnPositionsBox->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    ColumnPositionsBox->horizontalHeader()->setStretchLastSection(true);
    ColumnPositionsBox->verticalHeader()->hide();
    H->addWidget(ColumnPositionsBox, 1);
    auto* Form = new QFormLayout;
    H->addLayout(Form);
    // These boxes work on a TColumnBill and not on any template; LineBox does the cast, and
    // ShowColumnsPage disables them when the selected template is of another type.
    HeaderLineTopBox = LineBox("HeaderLineTopBox", [](TColumnBill& B, int32_t V) { B.SetHeaderLineTop(V); });
    HeaderLineMidBox = LineBox("HeaderLineMidBox", [](TColumnBill& B, int32_t V) { B.SetHeaderLineMid(V); });
    HeaderLineBottomBox =
        LineBox("HeaderLineBottomBox", [](TColumnBill& B, int32_t V) { B.SetHeaderLineBottom(V); });
    HeaderRowHeightBox = LineBox("HeaderRowHeightBox", [](TColumnBill& B, int32_t V) { B.SetHeaderRowHeight(V); });
    DoubleLineSpacingBox =
        LineBox("DoubleLineSpacingBox", [](TColumnBill& B, int32_t V) { B.SetDoubleLineSpacing(V); });
    PenceColumnWidthBox = LineBox("PenceColumnWidthBox", [](TColumnBill& B, int32_t V) { B.SetPenceColumnWidth(V); });
    Form->addRow(QStringLiteral("Header Line Top"), HeaderLineTopBox);
    Form->addRow(QStringLiteral("Header Line Mid"), HeaderLineMidBox);
    Form->addRow(QStringLiteral("Header Line Bottom"), HeaderLineBottomBox);
    Form->addRow(QStringLiteral("Header Row Height"), HeaderRowHeightBox);
    Form->addRow(QStringLiteral("Double Line Spacing"), DoubleLineSpacingBox);
    Form->addRow(QStringLiteral("Pence Column Width"), PenceColumnWidthBox);
    // A change in either cell passes the row, because the name and the value are saved together as
    // a pair.
    connect(ColumnPositionsBox, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* Item) { ColumnPositionChanged(Item->row()); });
    return Page;
}

QWidget* TExportTemplatesForm::BuildRepairPage()
{
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    V->addWidget(Note(QStringLiteral(" Warning - this will reinstate any Karvell-installed templates that you may have "
                                     "deleted.")));
    V->addWidget(Note(QStringLiteral("Please note that any previously deleted templates will appear at the bottom of "
                                     "each section in the list to the left until Karvell is next re-started.")));
    auto* Repair = Button("Button1", QStringLiteral("Repair Export Templates"));
    V->addWidget(Repair, 0, Qt::AlignLeft);
    V->addStretch(1);
    // Repair works on the whole set of templates, so this button stays enabled without a
    // selection.
    connect(Repair, &QPushButton::clicked, this, [this] { RepairBtnClick(); });
    return Page;
}

// Turns typed text into twips. On false the user has been told already and Twips must not be used;
// both callers then leave the template's value as it was.
bool TExportTemplatesForm::ReadLength(const QString& Text, int32_t& Twips)
{
    if (kr::columns::ParseTypedPosition(Text, Twips))
        return true;
    ShowMessage(QStringLiteral("Sorry, only numbers are permitted."));
    return false;
}

// Makes a box that stores while the user types: entering "25" calls Set for "2" and then for "25".
// Text that cannot be read brings the message and leaves the last value that could be read in the
// template. Set must not keep the reference it is given, as the template is looked up anew for
// each edit.
QLineEdit* TExportTemplatesForm::LengthBox(const char* Name, std::function<void(TExportingTemplate&, int32_t)> Set)
{
    auto* Box = new QLineEdit;
    Box->setObjectName(QString::fromLatin1(Name));
    // Only the user's typing: filling the box for a template is no edit.
    connect(Box, &QLineEdit::textEdited, this, [this, Set](const QString& Text) {
        TExportingTemplate* T = SelectedTemplate();
        int32_t Twips = 0;
        if (T && ReadLength(Text, Twips))
            Set(*T, Twips);
    });
    return Box;
}

// Makes a box that stores when the user leaves it or presses Return, not at each key as LengthBox
// does. Example of the loss by rounding: 1000 twips are about 1.764 cm, shown as 1.76, which would
// read back as about 998.
QLineEdit* TExportTemplatesForm::LineBox(const char* Name, std::function<void(TColumnBill&, int32_t)> Set)
{
    auto* Box = new QLineEdit;
    Box->setObjectName(QString::fromLatin1(Name));
    connect(Box, &QLineEdit::editingFinished, this, [this, Box, Set] {
        // A box only passed through keeps the template's own value: the two
        // decimals shown would not read back as the twips held.
        if (!Box->isModified())
            return;
        // Cleared before the text is read, because the message for bad text takes the focus and
        // can bring editingFinished a second time. The cleared flag makes that second call return
        // early. It also stops Return followed by leaving the box from storing twice.
        Box->setModified(false);
        auto* Bill = dynamic_cast<TColumnBill*>(SelectedTemplate());
        int32_t Twips = 0;
        if (Bill && ReadLength(Box->text(), Twips))
            Set(*Bill, Twips);
    });
    return Box;
}

// --- The window ---------------------------------------------------------------

void TExportTemplatesForm::FormShow()
{
    SetCommonName(QStringLiteral("Export Templates Window"));
    TkrModal::FormShow();
    // Done before the index is set, since hiding the current tab makes another one current.
    FPageControl->setTabVisible(pgColumns, !Karvell->BudgetEdition());
    {
        // The signal is blocked and ShowActivePage is called by hand below, so the page is filled
        // exactly once, also when the General tab was current already and no signal would come.
        const QSignalBlocker Block(FPageControl);
        FPageControl->setCurrentIndex(pgGeneral);
    }
    ShowActivePage();
    FTreeView->setFocus(Qt::OtherFocusReason);
}

void TExportTemplatesForm::FormClose()
{
    // Must come before the tree is cleared: the nodes are the list from which SaveChangedTemplates
    // finds the changed templates.
    SaveChangedTemplates();
    TkrModal::FormClose();
    // Clearing a tree with a selection would otherwise send itemSelectionChanged and refill a page
    // while the window closes.
    const QSignalBlocker Block(FTreeView);
    FTreeView->clear();
}

// Nothing to do here: the boxes are connected to their own handlers, which pass each edit on.
void TExportTemplatesForm::ControlChanged(TkrControlChangedEvent&) {}

// Goes by the selection and not by the current item, for during a click the two can differ. Null
// when nothing or a group node is selected, so each caller must test the result.
TExportingTemplate* TExportTemplatesForm::SelectedTemplate() const
{
    const QList<QTreeWidgetItem*> Selected = FTreeView->selectedItems();
    return Selected.isEmpty() ? nullptr : TemplateOf(Selected.first());
}

void TExportTemplatesForm::LoadTemplateTree()
{
    TBusyMessageScope Busy(QStringLiteral("Export Templates"), QStringLiteral("Reading Export Templates"),
                           QStringLiteral("Please wait while Karvell collates information about the installed "
                                          "export templates."));
    // The selection is lost here without a signal. A caller that reloads the tree while the window
    // is open has to call ShowActivePage afterwards, or the page would go on showing the old
    // template.
    const QSignalBlocker Block(FTreeView);
    FTreeView->clear();
    const TBill* Bill = Current->Bill();
    // Without an open bill the templates for every kind of work are asked for. With one, a value
    // such as btIP leaves just the IP flag true, while btAll sets the four flags together.
    const uint8_t Show = Bill ? Bill->ShowCLSIP() : uint8_t(btAll);
    const bool CLS = Show == btAll || Show == btCLS;
    const bool IP = Show == btAll || Show == btIP;
    const bool COP = Show == btAll || Show == btCOP;
    const bool Crim = Show == btAll || Show == btCrim;
    TTemplateNames Listed;
    FEngine.InstalledTemplates(Listed, QString(), true, true, CLS, IP, COP, Crim);
    const bool Budget = Karvell->BudgetEdition();
    QHash<QString, QTreeWidgetItem*> Groups;
    for (const TNamedTemplate& Entry : Listed) {
        TExportingTemplate* T = Entry.Template;
        if (!T)
            continue;
        TGroupPlace Place;
        // Templates whose group the edition does not show are left out of the tree, and so out of
        // SaveChangedTemplates too.
        if (!PlaceOfGroup(T->TemplateGroup(), Budget, Place))
            continue;
        // A second sieve for column bills alone. When the bill is of one kind, a template marked
        // for both CLS and IP is dropped, and a COP or Crim bill also needs the template's own
        // mark: with btCrim, a column bill whose ISCrim is false is skipped, while a schedule or a
        // form passes.
        if (dynamic_cast<const TColumnBill*>(T) &&
            ((Show != btAll && T->IsCLSandIP()) || (Show == btCOP && !T->ISCOP()) ||
             (Show == btCrim && !T->ISCrim())))
            continue;
        const QString Key = Place.Node.toLower();
        QTreeWidgetItem* Group = Groups.value(Key);
        // A group node is made when its first template arrives, so no empty group appears and the
        // groups stand in the order in which the engine's list first names them.
        if (!Group) {
            Group = MakeNode(Place.Node, nullptr, GroupImage, GroupSelectedImage);
            FTreeView->addTopLevelItem(Group);
            Groups.insert(Key, Group);
        }
        Group->addChild(MakeNode(T->Name(), T, Place.Image, Place.Image));
    }
}

void TExportTemplatesForm::TreeViewClick() { ShowActivePage(); }

void TExportTemplatesForm::PageControlChange() { ShowActivePage(); }

// Fills the page in view and no other; a hidden page is filled when the user turns to it. Code
// that changes the selection with signals blocked, or changes the template's values, must call
// this. The Repair page shows nothing of the template and falls to the default.
void TExportTemplatesForm::ShowActivePage()
{
    switch (FPageControl->currentIndex()) {
    case pgGeneral: ShowGeneralPage(); break;
    case pgAppearance: ShowAppearancePage(); break;
    case pgPageSetup: ShowPageSetupPage(); break;
    case pgColumns: ShowColumnsPage(); break;
    default: break;
    }
}

// With a group node selected T is null, which disables the buttons that need a template and clears
// the check box. Import stays enabled, since it needs none.
void TExportTemplatesForm::ShowGeneralPage()
{
    TExportingTemplate* T = SelectedTemplate();
    HiddenBox->setEnabled(T);
    HiddenBox->setChecked(T && T->Hidden());
    for (QPushButton* B : {CopyTemplateBtn, ResetBtn, DeleteBtn, ExportPhrasesBtn, SaveBtn})
        B->setEnabled(T);
}

void TExportTemplatesForm::ShowAppearancePage()
{
    // A counter and not a flag, so that a fill started inside another would not end the outer one
    // early. The guard counts down on the early return as well.
    ++FFilling;
    const auto Done = qScopeGuard([this] { --FFilling; });
    TExportingTemplate* T = SelectedTemplate();
    const QSignalBlocker B1(FontNameBox), B2(FontSizeBox);
    for (QWidget* W : std::initializer_list<QWidget*>{FontNameBox, FontSizeBox, CellPAddingBox})
        W->setEnabled(T);
    if (!T) {
        FontNameBox->setCurrentIndex(-1);
        FontSizeBox->clear();
        CellPAddingBox->clear();
        FormShadingBox->setChecked(false);
        FormProtectionBox->setChecked(false);
        FormShadingBox->setEnabled(false);
        FormProtectionBox->setEnabled(false);
        return;
    }
    // A font that is not in the list gives -1 and an empty box. The template keeps its font name,
    // because no activated signal follows.
    FontNameBox->setCurrentIndex(FontNameBox->findText(T->DefaultFontName()));
    // Half points back to points. An odd value such as 21 is shown as 10, and the blocked signal
    // keeps that rounded figure from being written back as 20.
    FontSizeBox->setValue(T->DefaultFontSize() / 2);
    CellPAddingBox->setText(kr::columns::CentimetresText(T->CellPadding()));
    // The two form settings apply to form templates; for others the boxes are off and unchecked
    // whatever the template holds.
    FormShadingBox->setEnabled(T->IsForm());
    FormProtectionBox->setEnabled(T->IsForm());
    FormShadingBox->setChecked(T->IsForm() && T->FormShading());
    FormProtectionBox->setChecked(T->IsForm() && T->FormProtection());
}

void TExportTemplatesForm::ShowPageSetupPage()
{
    ++FFilling;
    const auto Done = qScopeGuard([this] { --FFilling; });
    TExportingTemplate* T = SelectedTemplate();
    // Pairs each box with its getter. The setter is given separately in BuildPageSetupPage, so a
    // new margin needs an entry in both places.
    const std::pair<QLineEdit*, int32_t (TExportingTemplate::*)() const> Margins[] = {
        {TopMarginBox, &TExportingTemplate::TopMargin},       {BottomMarginBox, &TExportingTemplate::BottomMargin},
        {LeftMarginBox, &TExportingTemplate::LeftMargin},     {RightMarginBox, &TExportingTemplate::RightMargin},
        {HeaderMarginBox, &TExportingTemplate::HeaderMargin}, {FooterMarginBox, &TExportingTemplate::FooterMargin}};
    OrientationBox->setEnabled(T);
    HeaderTextBox->setEnabled(T);
    FooterTextBox->setEnabled(T);
    for (const auto& [Box, Get] : Margins) {
        Box->setEnabled(T);
        Box->setText(T ? kr::columns::CentimetresText((T->*Get)()) : QString());
    }
    // Orientation is not stored but read from the paper: a width of 16834 and a height of 11907
    // give 1, Landscape. Equal sides count as Portrait, and -1 chooses neither when there is no
    // template.
    OrientationBox->SetItemIndex(T ? (T->PaperHeight() < T->PaperWidth() ? 1 : 0) : -1);
    HeaderTextBox->setPlainText(T ? T->HeaderText() : QString());
    FooterTextBox->setPlainText(T ? T->FooterText() : QString());
}

void TExportTemplatesForm::ShowColumnsPage()
{
    ++FFilling;
    const auto Done = qScopeGuard([this] { --FFilling; });
    TExportingTemplate* T = SelectedTemplate();
    // Null for a template that is not a column bill, and also when T is null, so the one test
    // below covers both cases.
    auto* Bill = dynamic_cast<TColumnBill*>(T);
    const std::pair<QLineEdit*, int32_t (TColumnBill::*)() const> Lines[] = {
        {HeaderRowHeightBox, &TColumnBill::HeaderRowHeight},   {PenceColumnWidthBox, &TColumnBill::PenceColumnWidth},
        {DoubleLineSpacingBox, &TColumnBill::DoubleLineSpacing}, {HeaderLineTopBox, &TColumnBill::HeaderLineTop},
        {HeaderLineMidBox, &TColumnBill::HeaderLineMid},       {HeaderLineBottomBox, &TColumnBill::HeaderLineBottom}};
    for (const auto& [Box, Get] : Lines) {
        Box->setEnabled(Bill);
        Box->setText(Bill ? kr::columns::CentimetresText((Bill->*Get)()) : QString());
        Box->setModified(false);
    }
    // The itemChanged signal fires for each setItem, so without this every row filled would go to
    // ColumnPositionChanged.
    const QSignalBlocker Block(ColumnPositionsBox);
    ColumnPositionsBox->setRowCount(0);
    QStringList Values;
    if (T)
        T->ColumnValues(Values);
    ColumnPositionsBox->setRowCount(Values.size());
    for (int Row = 0; Row < Values.size(); ++Row) {
        // Splits at the first equals sign: "A=B=C" becomes the name "A" and the value "B=C". An
        // entry without a sign becomes a name with an empty value.
        const qsizetype Eq = Values[Row].indexOf(u'=');
        ColumnPositionsBox->setItem(Row, 0, new QTableWidgetItem(Values[Row].left(Eq < 0 ? Values[Row].size() : Eq)));
        ColumnPositionsBox->setItem(Row, 1, new QTableWidgetItem(Eq < 0 ? QString() : Values[Row].mid(Eq + 1)));
    }
    // The table is not tied to column bills: another template can edit here too if ColumnValues
    // gives it entries.
    ColumnPositionsBox->setEnabled(Bill || !Values.isEmpty());
}

// Saves the name and value of one row. The row number is the entry's position in the list from
// ColumnValues, so the table must keep that order; sorting it would send values to the wrong
// entry.
void TExportTemplatesForm::ColumnPositionChanged(int Row)
{
    TExportingTemplate* T = SelectedTemplate();
    if (!T || FFilling)
        return;
    const auto Text = [this](int R, int C) {
        const QTableWidgetItem* Item = ColumnPositionsBox->item(R, C);
        // A cell without an item reads as empty text.
        return Item ? Item->text() : QString();
    };
    const QString Key = Text(Row, 0);
    // The names are unique: a name typed twice is put back.
    for (int Other = 0; Other < ColumnPositionsBox->rowCount(); ++Other)
        if (Other != Row && Text(Other, 0).compare(Key, Qt::CaseInsensitive) == 0) {
            ShowMessage(QStringLiteral("The name \"%1\" is used already.").arg(Key));
            // Fills the table again from the template, which drops the typed name, since nothing
            // has been saved yet.
            ShowColumnsPage();
            return;
        }
    T->SaveColumnValue(Row, Key, Text(Row, 1));
}

void TExportTemplatesForm::OrientationBoxClick()
{
    TExportingTemplate* T = SelectedTemplate();
    if (!T || FFilling)
        return;
    // Swaps between two fixed paper sizes, so a template with another size takes these figures
    // once the user picks an orientation. An index of -1 matches neither branch and changes
    // nothing.
    if (OrientationBox->ItemIndex() == 1) {
        T->SetPaperHeight(11907);
        T->SetPaperWidth(16834);
    } else if (OrientationBox->ItemIndex() == 0) {
        T->SetPaperWidth(11907);
        T->SetPaperHeight(16834);
    }
}

void TExportTemplatesForm::HeaderFooterChange(bool Header)
{
    TExportingTemplate* T = SelectedTemplate();
    if (!T || FFilling)
        return;
    // The texts are RTF of every page: what the user types cannot open or
    // close a group of the document.
    const QString Text = kr::EscapeUnpairedRtf((Header ? HeaderTextBox : FooterTextBox)->toPlainText());
    if (Header)
        T->SetHeaderText(Text);
    else
        T->SetFooterText(Text);
}

// --- Buttons ---------------------------------------------------------------------

void TExportTemplatesForm::CopyTemplateBtnClick()
{
    TExportingTemplate* Source = SelectedTemplate();
    // The node is needed besides the template, for its parent and its image numbers.
    QTreeWidgetItem* Node = FTreeView->currentItem();
    if (!Source || !Node)
        return;
    TCommandHub* Hub = InstalledHub();
    QString Name = FEngine.UniqueTemplateName(Source->Name());
    // Asks until the name is acceptable or the user cancels. A refused name stays in Name, so the
    // next prompt starts from what was typed. Without a hub there is no way to ask and nothing is
    // copied.
    for (;;) {
        if (!Hub || !Hub->InputQuery(QStringLiteral("Enter a name for the new template"), QStringLiteral("TemplateName"),
                                     Name))
            return;
        if (TExportTemplateRegistry::IsValidCopyName(FEngine.UniqueTemplateName(Name)))
            break;
        ShowMessage(QStringLiteral("\"%1\" cannot be the name of a template: it must be a name that a file can have, "
                                   "not empty, without \"/\" or \"\\\" and without \", \".")
                        .arg(Name));
    }
    QString Failure;
    TExportingTemplate* Copy = FEngine.CopyExportTemplate(*Source, Name, Failure);
    // Failure and Copy are tested apart: a copy may exist although a message came with it, and
    // then it still gets its node.
    if (!Failure.isEmpty())
        ShowMessage(Failure);
    if (!Copy)
        return;
    QTreeWidgetItem* Made = MakeNode(Copy->Name(), Copy, Node->data(0, ImageRole).toInt(),
                                     Node->data(0, SelectedImageRole).toInt());
    // The copy goes in at the end of the source's group, and its place is not worked out again
    // from PlaceOfGroup.
    if (QTreeWidgetItem* Parent = Node->parent())
        Parent->addChild(Made);
    else
        FTreeView->addTopLevelItem(Made);
    // Making the node current also selects it, so the page fills for the copy and the next edits
    // go to it, not to the source.
    FTreeView->setCurrentItem(Made);
}

void TExportTemplatesForm::ResetBtnClick()
{
    TExportingTemplate* T = SelectedTemplate();
    if (!T)
        return;
    T->ResetToDefault();
    // The defaults are written when the window closes, so the next start
    // does not bring the old settings back.
    T->SetHasChanged(true);
    // The boxes still show the values from before the reset until the page is filled again.
    ShowActivePage();
}

void TExportTemplatesForm::DeleteBtnClick()
{
    TExportingTemplate* T = SelectedTemplate();
    QTreeWidgetItem* Node = FTreeView->currentItem();
    // The engine comes first: if it returns false, the node and the selection stay as they were.
    if (!T || !Node || !FEngine.DeleteExportTemplate(T))
        return;
    {
        // Taking out the current node can make a neighbour current. With the signals blocked and
        // the selection cleared, no page fills for that neighbour, and a second press on Delete
        // does not reach it.
        const QSignalBlocker Block(FTreeView);
        delete Node;
        FTreeView->setCurrentItem(nullptr);
        FTreeView->clearSelection();
    }
    ShowActivePage();
}

void TExportTemplatesForm::ExportPhrasesBtnClick()
{
    TExportingTemplate* T = SelectedTemplate();
    TCommandHub* Hub = InstalledHub();
    if (!T || !Hub)
        return;
    Hub->ShowExportPhrases(T);
    // The call returns no word on whether phrases were edited, so the template is marked as
    // changed either way and is saved when the window closes.
    T->SetHasChanged(true);
}

void TExportTemplatesForm::SaveBtnClick()
{
    if (TExportingTemplate* T = SelectedTemplate())
        FEngine.SaveExportTemplate(T->Name());
}

void TExportTemplatesForm::ImportBtnClick()
{
    // The tree is rebuilt when the import reports success; otherwise the nodes and the selection
    // are kept.
    if (FEngine.ImportExportTemplates())
        LoadTemplateTree();
    ShowActivePage();
}

void TExportTemplatesForm::RepairBtnClick()
{
    FEngine.ValidateExportTemplates(0);
    // Rebuilt from the engine's list, so that reinstated templates get their nodes. The selection
    // is gone afterwards, and the other pages show themselves empty when the user turns to them.
    LoadTemplateTree();
    ShowActivePage();
    ExportUI().ShowStatus(QStringLiteral("Finished repairing Export Templates"));
}

// Visits the two levels of the tree, groups and their templates, and saves those marked as
// changed. A failure does not stop the rest: the names are collected for a single message. True
// also when there was nothing to save.
bool TExportTemplatesForm::SaveChangedTemplates()
{
    QStringList Failed;
    for (int G = 0; G < FTreeView->topLevelItemCount(); ++G) {
        const QTreeWidgetItem* Group = FTreeView->topLevelItem(G);
        for (int C = 0; C < Group->childCount(); ++C) {
            TExportingTemplate* T = TemplateOf(Group->child(C));
            if (T && T->HasChanged() && !T->SaveUserSettings())
                Failed << T->Name();
        }
    }
    if (Failed.isEmpty())
        return true;
    ShowMessage(QStringLiteral("The settings of these templates could not be saved:\n") +
                Failed.join(QLatin1Char('\n')));
    return false;
}

namespace kr {

// The opener builds a new form each time and runs it modally, so the tree is read afresh at each
// opening. Engine is captured by reference and must live as long as the hub may call the opener.
void RegisterExportTemplatesWindow(TCommandHub& Hub, TExportTemplateRegistry& Engine)
{
    Hub.RegisterOpener(wtExportTemplates, [&Engine] {
        TExportTemplatesForm Form(Engine, QApplication::activeWindow());
        Form.exec();
    });
}

} // namespace kr
