#include "import/windows/importmappingform.h"

#include "core/framework/karvell.h"
#include "core/framework/keepaside.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "hub/commandhub.h"
#include "import/cmsio.h"
#include "import/excelfile.h"
#include "writers/workbook.h"
#include "import/windows/transfermappingform.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace {

// The grid's rows at the start: the header, one mapping row, the data.
constexpr int StartRows = 22;
constexpr int DataRows = 20;

const QString NoneField = QStringLiteral("None");

bool IsField(const QString& Text)
{
    return !Text.isEmpty() && Text.compare(NoneField, Qt::CaseInsensitive) != 0;
}

// Each cell of the grid painted as the window says.
class TMappingGridDelegate final : public QStyledItemDelegate
{
public:
    TMappingGridDelegate(TImportMappingForm& Form, QObject* Parent) : QStyledItemDelegate(Parent), FForm(Form) {}

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        const int Col = Index.column();
        const int Row = Index.row() + 1;
        Option->backgroundBrush = FForm.SGGetCellColor(Col, Row);
        Option->palette.setColor(QPalette::Text, FForm.SGGetFontColor(Col, Row));
        Option->palette.setColor(QPalette::HighlightedText, FForm.SGGetFontColor(Col, Row));
        Option->displayAlignment = FForm.SGGetAlignment(Col, Row);
    }

private:
    TImportMappingForm& FForm;
};

QRadioButton* AddRadio(QGroupBox* Box, QButtonGroup* Group, const QString& Caption, int Id)
{
    auto* Button = new QRadioButton(Caption, Box);
    Group->addButton(Button, Id);
    Box->layout()->addWidget(Button);
    return Button;
}

const QString HelpFirstRow = QStringLiteral("For each column below that you wish to import, please select the "
                                            "appropriate Karvell field from the drop down boxes in the first row");

} // namespace

TImportMappingForm::TImportMappingForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("ImportMappingForm"));
    SetCommonName(QStringLiteral("Import File Format Mapping"));
    SetWindowType(wtImportMapping);
    FReader = std::make_unique<TCMSIO>();
    BuildControls();
    SG->verticalHeader()->setDefaultSectionSize(Combo->sizeHint().height());
    Combo->hide();
    FCurrentMapping = std::make_unique<TkrImportMapping>();
    XtraCMRow = false;
    try {
        ReloadMappings();
    } catch (const std::exception& E) {
        // The window opens with no saved mappings; the file is kept aside
        // before the window first writes over it.
        FMappingsUnreadable = true;
        Mappings.clear();
        FillMappingsCombo();
        SetChanged(false);
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
    // The grid shows its mapping rows and a good part of the data.
    setMinimumSize(720, 560);
    resize(760, 600);
}

TImportMappingForm::~TImportMappingForm() = default;

void TImportMappingForm::BuildControls()
{
    auto* Main = new QVBoxLayout(ClientArea());
    Main->setContentsMargins(6, 6, 6, 0);

    auto* Top = new QHBoxLayout;
    auto* SavedLabel = new QLabel(QStringLiteral("Saved Mappings"), ClientArea());
    MappingsCombo = new QComboBox(ClientArea());
    MappingsCombo->setObjectName(QStringLiteral("MappingsCombo"));
    MappingsCombo->setMinimumWidth(160);
    SavedLabel->setBuddy(MappingsCombo);
    const auto Button = [this](const QString& Caption, const char* Name) {
        auto* B = new QPushButton(Caption, ClientArea());
        B->setObjectName(QString::fromLatin1(Name));
        B->setAutoDefault(true);
        return B;
    };
    btDelMapping = Button(QStringLiteral("Delete"), "btDelMapping");
    btSaveMapping = Button(QStringLiteral("Save"), "btSaveMapping");
    btSaveMappingAs = Button(QStringLiteral("Save As..."), "btSaveMappingAs");
    btDefaultMapping = Button(QStringLiteral("Make Default"), "btDefaultMapping");
    btTransfer = Button(QStringLiteral("Transfer to/from External File..."), "btTransfer");
    lbDefault = new QLabel(QStringLiteral("Default Mapping"), ClientArea());
    lbDefault->setObjectName(QStringLiteral("lbDefault"));
    lbDefault->hide();
    Top->addWidget(SavedLabel);
    Top->addWidget(MappingsCombo, 1);
    for (QWidget* W : {static_cast<QWidget*>(btDelMapping), static_cast<QWidget*>(btSaveMapping),
                       static_cast<QWidget*>(btSaveMappingAs), static_cast<QWidget*>(btDefaultMapping),
                       static_cast<QWidget*>(lbDefault)})
        Top->addWidget(W);
    Main->addLayout(Top);
    auto* TransferRow = new QHBoxLayout;
    TransferRow->addStretch(1);
    TransferRow->addWidget(btTransfer);
    Main->addLayout(TransferRow);

    auto* Settings = new QHBoxLayout;
    rgRowType = new QGroupBox(QStringLiteral("Each Row Contains:"), ClientArea());
    rgRowType->setObjectName(QStringLiteral("rgRowType"));
    new QVBoxLayout(rgRowType);
    RowTypeButtons = new QButtonGroup(this);
    AddRadio(rgRowType, RowTypeButtons, QStringLiteral("Attendances"), imtAttendance)->setChecked(true);
    AddRadio(rgRowType, RowTypeButtons, QStringLiteral("Disbursements"), imtDisbursement);
    AddRadio(rgRowType, RowTypeButtons, QStringLiteral("Either"), imtEither);
    AddRadio(rgRowType, RowTypeButtons, QStringLiteral("Composite"), imtComposite);
    Settings->addWidget(rgRowType);

    auto* Middle = new QFormLayout;
    spnRowStart = new QSpinBox(ClientArea());
    spnRowStart->setObjectName(QStringLiteral("spnRowStart"));
    spnRowStart->setRange(1, 10000);
    spnRowStart->setValue(1);
    edComment = new QLineEdit(ClientArea());
    edComment->setObjectName(QStringLiteral("edComment"));
    cbAddColsAsNotes = new QCheckBox(QStringLiteral("Additional Columns as Notes"), ClientArea());
    cbAddColsAsNotes->setObjectName(QStringLiteral("cbAddColsAsNotes"));
    Middle->addRow(QStringLiteral("Data Starts at Row:"), spnRowStart);
    Middle->addRow(QStringLiteral("Comment prefix:"), edComment);
    Middle->addRow(cbAddColsAsNotes);
    Settings->addLayout(Middle);

    plTime = new QWidget(ClientArea());
    plTime->setObjectName(QStringLiteral("plTime"));
    auto* TimeLayout = new QVBoxLayout(plTime);
    TimeLayout->setContentsMargins(0, 0, 0, 0);
    TimeLayout->addWidget(new QLabel(QStringLiteral("In time column assume"), plTime));
    rgTimeMultiplier = new QGroupBox(QStringLiteral("whole numbers are"), plTime);
    rgTimeMultiplier->setObjectName(QStringLiteral("rgTimeMultiplier"));
    auto* TimeBox = new QHBoxLayout(rgTimeMultiplier);
    TimeButtons = new QButtonGroup(this);
    for (const auto& [Caption, Id] : {std::pair{QStringLiteral("Hours"), 0}, std::pair{QStringLiteral("Minutes"), 1},
                                      std::pair{QStringLiteral("Units"), 2}}) {
        auto* R = new QRadioButton(Caption, rgTimeMultiplier);
        TimeButtons->addButton(R, Id);
        TimeBox->addWidget(R);
    }
    TimeButtons->button(1)->setChecked(true);
    edUnit = new QLineEdit(QStringLiteral("6"), rgTimeMultiplier);
    edUnit->setObjectName(QStringLiteral("edUnit"));
    edUnit->setMaximumWidth(50);
    edUnit->hide();
    TimeBox->addWidget(edUnit);
    TimeLayout->addWidget(rgTimeMultiplier);
    Settings->addWidget(plTime);
    Settings->addStretch(1);
    Main->addLayout(Settings);

    HelpTextLabel = new QLabel(ClientArea());
    HelpTextLabel->setObjectName(QStringLiteral("HelpTextLabel"));
    HelpTextLabel->setWordWrap(true);
    HelpTextLabel->setStyleSheet(QStringLiteral("color: red"));
    HelpTextLabel->setText(HelpFirstRow);
    Main->addWidget(HelpTextLabel);

    Tabs = new QTabBar(ClientArea());
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setDrawBase(true);
    Tabs->setExpanding(false);
    Main->addWidget(Tabs);
    SG = new QTableWidget(StartRows - 1, 4, ClientArea());
    SG->setObjectName(QStringLiteral("SG"));
    SG->verticalHeader()->hide();
    SG->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    SG->horizontalHeader()->setHighlightSections(false);
    SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG->setSelectionMode(QAbstractItemView::SingleSelection);
    SG->setItemDelegate(new TMappingGridDelegate(*this, SG));
    Main->addWidget(SG, 1);

    Combo = new QComboBox(SG->viewport());
    Combo->setObjectName(QStringLiteral("Combo"));
    Combo->installEventFilter(this);

    connect(MappingsCombo, &QComboBox::activated, this, [this](int Index) { MappingChange(Index); });
    connect(btDelMapping, &QPushButton::clicked, this, [this] { btDelMappingClick(); });
    connect(btSaveMapping, &QPushButton::clicked, this, [this] { btSaveMappingClick(); });
    connect(btSaveMappingAs, &QPushButton::clicked, this, [this] { btSaveMappingAsClick(); });
    connect(btDefaultMapping, &QPushButton::clicked, this, [this] { btDefaultMappingClick(); });
    connect(btTransfer, &QPushButton::clicked, this, [this] { btTransferClick(); });
    connect(RowTypeButtons, &QButtonGroup::idClicked, this, [this](int Id) { rgRowTypeClick(Id); });
    connect(spnRowStart, &QSpinBox::valueChanged, this, [this](int Value) {
        FCurrentMapping->StartRow = Value;
        DataChange();
    });
    connect(edComment, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FCurrentMapping->CommentPrefix = Text.trimmed();
        DataChange();
    });
    connect(TimeButtons, &QButtonGroup::idClicked, this, [this](int Id) {
        if (Id == 0) {
            FCurrentMapping->TimeToMinutes = 60;
        } else if (Id == 1) {
            FCurrentMapping->TimeToMinutes = 1;
        } else {
            bool Ok = false;
            const int n = edUnit->text().trimmed().toInt(&Ok);
            if (Ok && n > 0 && n <= TkrImportMapping::TimeToMinutesLimit)
                FCurrentMapping->TimeToMinutes = n;
        }
        edUnit->setVisible(Id == 2);
        DataChange();
    });
    connect(edUnit, &QLineEdit::textChanged, this, [this](const QString& Text) {
        bool Ok = false;
        const int n = Text.trimmed().toInt(&Ok);
        if (Ok && n > 0 && n <= TkrImportMapping::TimeToMinutesLimit)
            FCurrentMapping->TimeToMinutes = n;
        DataChange();
    });
    connect(cbAddColsAsNotes, &QCheckBox::toggled, this, [this](bool Checked) {
        FCurrentMapping->AddColumnsAsNotes = Checked;
        DataChange();
    });
    connect(Tabs, &QTabBar::currentChanged, this, [this](int Index) { TabsChange(Index); });
    connect(SG, &QTableWidget::cellClicked, this, [this](int Row, int Col) { SGSelectCell(Col, Row + 1); });
    connect(SG, &QTableWidget::currentCellChanged, this, [this](int Row, int Col, int, int) {
        if (Row >= 0 && Col >= 0 && !FEditing)
            SGSelectCell(Col, Row + 1);
    });
    connect(SG->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (Combo->isVisible())
            PlaceCombo();
    });
    connect(Combo, &QComboBox::activated, this, [this](int Index) { ComboChange(Index); });
    SetChanged(false);
    btDelMapping->setEnabled(false);
}

// The grid ------------------------------------------------------------------------

int TImportMappingForm::RowCount() const { return SG->rowCount() + 1; }

int TImportMappingForm::ColCount() const { return SG->columnCount(); }

QString TImportMappingForm::Cells(int Col, int Row) const
{
    if (Row == 0) {
        const QTableWidgetItem* Item = SG->horizontalHeaderItem(Col);
        return Item ? Item->text() : QString();
    }
    const QTableWidgetItem* Item = SG->item(Row - 1, Col);
    return Item ? Item->text() : QString();
}

void TImportMappingForm::SetCells(int Col, int Row, const QString& Text)
{
    if (Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
        return;
    if (Row == 0) {
        QTableWidgetItem* Item = SG->horizontalHeaderItem(Col);
        if (!Item)
            SG->setHorizontalHeaderItem(Col, Item = new QTableWidgetItem);
        Item->setText(Text);
        return;
    }
    QTableWidgetItem* Item = SG->item(Row - 1, Col);
    if (!Item) {
        if (Text.isEmpty())
            return;
        Item = new QTableWidgetItem;
        // The label column is not chosen.
        if (Col == 0)
            Item->setFlags(Qt::ItemIsEnabled);
        SG->setItem(Row - 1, Col, Item);
    }
    Item->setText(Text);
}

void TImportMappingForm::EnsureColumns(int Cols)
{
    Cols = std::min(Cols, TkrImportMapping::ColumnLimit + 1);
    if (Cols > ColCount())
        SG->setColumnCount(Cols);
}

Qt::Alignment TImportMappingForm::SGGetAlignment(int, int Row) const
{
    return Row == 0 ? Qt::AlignCenter : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QColor TImportMappingForm::SGGetFontColor(int Col, int Row) const
{
    return Col > 0 && IsMappingRow(Row) ? QColor(Qt::red) : palette().color(QPalette::Text);
}

QColor TImportMappingForm::SGGetCellColor(int Col, int Row) const
{
    if (Col == 0 || Row == 0)
        return palette().color(QPalette::Button);
    if (IsMappingRow(Row))
        return palette().color(QPalette::Base);
    // The mapping row of the row's kind: with two, a row whose cell under
    // the second row's "Type" column begins with D is a disbursement.
    int MapRow = 1;
    if (XtraCMRow) {
        for (int c = 1; c < ColCount(); ++c) {
            if (Cells(c, 2).compare(QStringLiteral("Type"), Qt::CaseInsensitive) == 0) {
                if (Cells(c, Row).startsWith(u'D', Qt::CaseInsensitive))
                    MapRow = 2;
                break;
            }
        }
    }
    return IsField(Cells(Col, MapRow)) ? palette().color(QPalette::Base) : QColor(0xd8, 0xd8, 0xd8);
}

void TImportMappingForm::ResetPreviewColumns()
{
    int Cols = 4;
    for (int Row = 1; Row < FirstDataRow(); ++Row)
        for (int Col = 1; Col < ColCount(); ++Col)
            if (IsField(Cells(Col, Row)))
                Cols = std::max(Cols, Col + 1);
    SG->setColumnCount(Cols);
}

void TImportMappingForm::EmptyDataCells()
{
    for (int Row = FirstDataRow(); Row < RowCount(); ++Row)
        for (int Col = 1; Col < ColCount(); ++Col)
            if (QTableWidgetItem* Item = SG->item(Row - 1, Col))
                Item->setText(QString());
}

void TImportMappingForm::EmptyMappingRows()
{
    for (int Row = 1; Row < FirstDataRow(); ++Row)
        for (int Col = 1; Col < ColCount(); ++Col)
            SetCells(Col, Row, QString());
}

void TImportMappingForm::LayoutGrid()
{
    const int Fixed = SG->columnWidth(0);
    const int ScrollBar = SG->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SG);
    const int DataCols = std::max(ColCount() - 1, 1);
    const int w = std::max((SG->width() - Fixed - 1 - ScrollBar) / DataCols - 1, 50);
    SetCells(0, 0, QStringLiteral("Imp:"));
    for (int k = 1; k < ColCount(); ++k) {
        SG->setColumnWidth(k, w);
        SetCells(k, 0, QString::number(k));
    }
    if (XtraCMRow) {
        SetCells(0, 1, QStringLiteral("Att:"));
        SetCells(0, 2, QStringLiteral("Dsb:"));
    } else {
        SetCells(0, 1, QStringLiteral("KR:"));
    }
    for (int Row = FirstDataRow(); Row < RowCount(); ++Row)
        SetCells(0, Row, QString::number(Row - FirstDataRow() + 1));
    if (Combo->isVisible())
        PlaceCombo();
}

void TImportMappingForm::resizeEvent(QResizeEvent* Event)
{
    TkrModal::resizeEvent(Event);
    LayoutGrid();
}

// The preview ---------------------------------------------------------------------

void TImportMappingForm::LoadCSVPreview()
{
    EmptyDataCells();
    {
        const QSignalBlocker Block(Tabs);
        while (Tabs->count() > 0)
            Tabs->removeTab(0);
    }
    try {
        FReader->OpenCSVFile(FName);
    } catch (const std::exception&) {
        Prompt().ShowMessage(QStringLiteral("Error opening file ") + FName
                                 + QStringLiteral("\npossibly because the file is open in another application"),
                             TPromptKind::Error);
        LayoutGrid();
        return;
    }
    ResetPreviewColumns();
    int Row = FirstDataRow();
    try {
        while (!FReader->EOFCSVFile() && Row < RowCount()) {
            QString Line = FReader->ReadlineCSVFile();
            TCMSIO::StripBOM(Line);
            qsizetype Blanks = 0;
            while (Blanks < Line.size() && Line[Blanks] == u' ')
                ++Blanks;
            Line.remove(0, Blanks);
            for (int k = 1; !Line.isEmpty() && k <= TkrImportMapping::ColumnLimit; ++k) {
                const QString Field = FReader->NextCSVField(Line);
                EnsureColumns(k + 1);
                SetCells(k, Row, Field);
            }
            ++Row;
        }
    } catch (const std::exception& E) {
        // A damaged line ends the preview: what was read stays shown.
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
    FReader->Close_File();
    LayoutGrid();
}

void TImportMappingForm::LoadWorkbookTabs()
{
    FXls = FReader->OpenXLSFile(FName);
    {
        const QSignalBlocker Block(Tabs);
        while (Tabs->count() > 0)
            Tabs->removeTab(0);
        if (FXls && FXls->SheetCount() > 1) {
            for (int i = 1; i <= FXls->SheetCount(); ++i) {
                const TSheetVisibility Visibility = FXls->SheetVisibility(i);
                if (Visibility == TSheetVisibility::VeryHidden)
                    continue;
                QString Caption = FXls->Book().Sheet(i).Name();
                Caption.replace(QStringLiteral("&"), QStringLiteral("&&"));
                if (Visibility == TSheetVisibility::Hidden)
                    Caption += QStringLiteral(" (Hidden)");
                const int Tab = Tabs->addTab(Caption);
                Tabs->setTabData(Tab, i);
            }
        }
    }
    if (!FXls)
        return;
    FXls->SetActiveSheet(1);
    LoadSheetPreview();
    LayoutGrid();
}

void TImportMappingForm::LoadSheetPreview()
{
    EmptyDataCells();
    if (!FXls)
        return;
    int Sheet = 1;
    if (Tabs->count() > 0 && Tabs->currentIndex() >= 0) {
        const int n = Tabs->tabData(Tabs->currentIndex()).toInt();
        if (n >= 1 && n <= FXls->SheetCount())
            Sheet = n;
    }
    FXls->SetActiveSheet(Sheet);
    ResetPreviewColumns();
    int Row = FirstDataRow();
    const int Last = FXls->RowCount();
    for (int r = 1; r <= Last && Row < RowCount(); ++r, ++Row) {
        QList<std::pair<int, QString>> Texts;
        for (const int Col : FXls->RowColumns(r)) {
            if (Col > TkrImportMapping::ColumnLimit)
                break;
            QString Text = TCMSIO::GetFlexcelString(*FXls, r, Col);
            if (!Text.isEmpty())
                EnsureColumns(Col + 1);
            Texts.append({Col, std::move(Text)});
        }
        const auto TextOf = [&Texts](int Col) {
            for (const auto& [c, t] : Texts)
                if (c == Col)
                    return t;
            return QString();
        };
        const bool Joined = TextOf(1).startsWith(u'V', Qt::CaseInsensitive);
        for (const auto& [Col, Text] : Texts) {
            if (!Joined)
                SetCells(Col, Row, Text);
            else if (Col == 1)
                SetCells(1, Row, Text + u',' + TextOf(2));
            else if (Col > 2)
                SetCells(Col - 1, Row, Text);
        }
    }
}

void TImportMappingForm::FormShow()
{
    TkrModal::FormShow();
    // Where no window system activates the window, the loading still runs.
    QTimer::singleShot(0, this, [this] { LoadOnce(); });
}

void TImportMappingForm::FormActivate()
{
    TkrModal::FormActivate();
    LoadOnce();
}

void TImportMappingForm::LoadOnce()
{
    if (FLoaded)
        return;
    FLoaded = true;
    const QString Default = Karvell->Options().DefaultImportMapping();
    const int DefaultIndex = Default.isEmpty() ? -1 : MappingsCombo->findText(Default, Qt::MatchFixedString);
    MappingsCombo->setCurrentIndex(DefaultIndex);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto Restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        if (FType == ftCSV)
            LoadCSVPreview();
        else if (FType == ftXLS)
            LoadWorkbookTabs();
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
    if (DefaultIndex >= 0)
        MappingChange(DefaultIndex);
    ShowMapping();
    LayoutGrid();
    SetChanged(false);
}

// The current mapping -------------------------------------------------------------

void TImportMappingForm::UpdateMappingRows()
{
    const int Kind = RowTypeButtons->checkedId();
    plTime->setVisible(Kind != imtDisbursement);
    if (Kind == imtEither && !XtraCMRow) {
        SG->insertRow(1);
        XtraCMRow = true;
    } else if (Kind != imtEither && XtraCMRow) {
        if (Combo->isVisible() && SelRow == 2) {
            FEditing = false;
            Combo->hide();
        }
        SG->removeRow(1);
        XtraCMRow = false;
    }
}

void TImportMappingForm::ShowMapping()
{
    const TkrImportMapping& Map = *FCurrentMapping;
    EmptyMappingRows();
    {
        const QSignalBlocker Block(RowTypeButtons);
        if (QAbstractButton* B = RowTypeButtons->button(Map.MapType))
            B->setChecked(true);
    }
    UpdateMappingRows();
    {
        const QSignalBlocker B1(spnRowStart), B2(edUnit), B3(TimeButtons), B4(cbAddColsAsNotes), B5(edComment),
            B6(Tabs);
        spnRowStart->setValue(Map.StartRow);
        edUnit->setText(QStringLiteral("6"));
        if (Map.TimeToMinutes == 1) {
            TimeButtons->button(1)->setChecked(true);
        } else if (Map.TimeToMinutes == 60) {
            TimeButtons->button(0)->setChecked(true);
        } else {
            TimeButtons->button(2)->setChecked(true);
            edUnit->setText(QString::number(Map.TimeToMinutes));
        }
        edUnit->setVisible(TimeButtons->checkedId() == 2);
        cbAddColsAsNotes->setChecked(Map.AddColumnsAsNotes);
        edComment->setText(Map.CommentPrefix);
        if (Map.WorkSheetIndex - 1 < Tabs->count())
            Tabs->setCurrentIndex(Map.WorkSheetIndex - 1);
    }
    // A mapping of columns beyond the grid widens it, so that an edit keeps
    // them all.
    int Highest = 0;
    for (const TColumnDef& d : Map.ColumnDefs)
        Highest = std::max(Highest, d.Column);
    if (XtraCMRow)
        for (const TColumnDef& d : Map.ExtraColumnDefs)
            Highest = std::max(Highest, d.Column);
    EnsureColumns(Highest + 1);
    LayoutGrid();
    for (const TColumnDef& d : Map.ColumnDefs)
        SetCells(d.Column, 1, d.Name);
    if (XtraCMRow)
        for (const TColumnDef& d : Map.ExtraColumnDefs)
            SetCells(d.Column, 2, d.Name);
    SG->viewport()->update();
}

void TImportMappingForm::StoreColumns()
{
    const auto RowDefs = [this](int Row) {
        TColumnDefs Defs;
        for (int c = 1; c < ColCount(); ++c) {
            const QString Text = Cells(c, Row);
            if (IsField(Text))
                Defs.append({Text, c});
        }
        return Defs;
    };
    FCurrentMapping->ColumnDefs = RowDefs(1);
    FCurrentMapping->ExtraColumnDefs = XtraCMRow ? RowDefs(2) : TColumnDefs();
}

void TImportMappingForm::PlaceCombo()
{
    const QRect Cell = SG->visualRect(SG->model()->index(SelRow - 1, SelCol));
    Combo->setGeometry(Cell);
}

void TImportMappingForm::SGSelectCell(int Col, int Row)
{
    if (!IsMappingRow(Row) || Col < 1 || Col >= ColCount())
        return;
    SelRow = Row;
    SelCol = Col;
    FEditing = true;
    PlaceCombo();
    FillFieldList(Row);
    {
        const QSignalBlocker Block(Combo);
        Combo->setCurrentIndex(Combo->findText(Cells(Col, Row), Qt::MatchFixedString));
    }
    Combo->show();
    Combo->raise();
    Combo->setFocus();
}

void TImportMappingForm::FillFieldList(int Row)
{
    QStringList Fields;
    if (Row == 1) {
        switch (FCurrentMapping->MapType) {
        case imtAttendance:
        case imtEither: TkrImportMapping::GetAttendanceFields(Fields, ifv23); break;
        case imtDisbursement: TkrImportMapping::GetDisbursementFields(Fields, ifv23); break;
        case imtComposite: TkrImportMapping::GetAllFields(Fields, ifv23); break;
        }
    } else {
        TkrImportMapping::GetDisbursementFields(Fields, ifv23);
    }
    Fields.sort(Qt::CaseInsensitive);
    Fields.prepend(NoneField);
    const QSignalBlocker Block(Combo);
    Combo->clear();
    Combo->addItems(Fields);
}

void TImportMappingForm::ComboChange(int Index)
{
    if (!FEditing)
        return;
    const QString Entry = Combo->itemText(Index);
    if (!Changed() && Entry.compare(Cells(SelCol, SelRow), Qt::CaseInsensitive) != 0)
        SetChanged(true);
    SetCells(SelCol, SelRow, Entry);
    ComboExit();
}

void TImportMappingForm::ComboExit()
{
    if (!FEditing)
        return;
    FEditing = false;
    SetCells(SelCol, SelRow, Combo->currentIndex() >= 0 ? Combo->currentText() : QString());
    Combo->hide();
    SG->viewport()->update();
    SG->setFocus();
    StoreColumns();
}

bool TImportMappingForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Combo && Event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason)
        ComboExit();
    if (Watched == Combo && Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        // Enter takes the entry shown; Escape leaves the cell as it was.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Combo->currentIndex() >= 0) {
            ComboChange(Combo->currentIndex());
            return true;
        }
        if (Key == Qt::Key_Escape) {
            {
                const QSignalBlocker Block(Combo);
                Combo->setCurrentIndex(Combo->findText(Cells(SelCol, SelRow), Qt::MatchFixedString));
            }
            ComboExit();
            return true;
        }
    }
    return TkrModal::eventFilter(Watched, Event);
}

void TImportMappingForm::rgRowTypeClick(int Index)
{
    FCurrentMapping->MapType = TIMapType(std::clamp(Index, 0, 3));
    UpdateMappingRows();
    SetHelpText(Index == imtEither
                    ? HelpFirstRow + QStringLiteral(" for attendances and the second for disbursements.")
                    : HelpFirstRow + u'.');
    LayoutGrid();
}

void TImportMappingForm::SetHelpText(const QString& Text) { HelpTextLabel->setText(Text); }

void TImportMappingForm::DataChange() { SetChanged(true); }

void TImportMappingForm::TabsChange(int Index)
{
    FCurrentMapping->WorkSheetIndex = Index + 1;
    if (FXls)
        LoadSheetPreview();
    LayoutGrid();
    DataChange();
}

bool TImportMappingForm::Changed() const { return btSaveMapping->isEnabled(); }

void TImportMappingForm::SetChanged(bool Value) { btSaveMapping->setEnabled(Value); }

bool TImportMappingForm::ValidateMapping()
{
    const auto Unique = [this](int Row) {
        QStringList Seen;
        for (int c = 1; c < ColCount(); ++c) {
            const QString Text = Cells(c, Row);
            if (!IsField(Text) || Text.compare(QStringLiteral("Note"), Qt::CaseInsensitive) == 0)
                continue;
            if (Seen.contains(Text, Qt::CaseInsensitive)) {
                Prompt().ShowMessage(QStringLiteral("Error - Multiple Columns are set to the same KR field"),
                                     TPromptKind::Error);
                return false;
            }
            Seen << Text;
        }
        return true;
    };
    if (!Unique(1) || (XtraCMRow && !Unique(2)))
        return false;
    if (!XtraCMRow)
        return true;
    const auto LastType = [this](int Row) {
        int Last = 0;
        for (int c = 1; c < ColCount(); ++c)
            if (Cells(c, Row).compare(QStringLiteral("Type"), Qt::CaseInsensitive) == 0)
                Last = c;
        return Last;
    };
    if (LastType(1) != LastType(2)) {
        Prompt().ShowMessage(
            QStringLiteral("Error - \"Type\" column must be the same for Attendance and Disbursement rows"),
            TPromptKind::Error);
        return false;
    }
    if (LastType(1) == 0) {
        Prompt().ShowMessage(QStringLiteral("Error - Must have a \"Type\" column for this format"),
                             TPromptKind::Error);
        return false;
    }
    return true;
}

// Saved mappings ------------------------------------------------------------------

TkrImportMapping* TImportMappingForm::FindMapping(const QString& Name) const
{
    for (const auto& M : Mappings)
        if (M->MapName.compare(Name, Qt::CaseInsensitive) == 0)
            return M.get();
    return nullptr;
}

void TImportMappingForm::FillMappingsCombo()
{
    QStringList Names;
    for (const auto& M : Mappings)
        Names << M->MapName;
    Names.sort(Qt::CaseInsensitive);
    const QSignalBlocker Block(MappingsCombo);
    MappingsCombo->clear();
    MappingsCombo->addItems(Names);
    MappingsCombo->setCurrentIndex(-1);
    btDelMapping->setEnabled(false);
}

void TImportMappingForm::UpdateDefaultLabel()
{
    lbDefault->setVisible(!CurrentMappingName.isEmpty() &&
                          CurrentMappingName.compare(Karvell->Options().DefaultImportMapping(),
                                                     Qt::CaseInsensitive) == 0);
}

void TImportMappingForm::MappingChange(int Index)
{
    const QString Name = Index >= 0 ? MappingsCombo->itemText(Index) : QString();
    AskSaveChanges();
    {
        // Saving may have added a name to the list.
        const QSignalBlocker Block(MappingsCombo);
        MappingsCombo->setCurrentIndex(Name.isEmpty() ? -1 : MappingsCombo->findText(Name, Qt::MatchFixedString));
    }
    CurrentMappingName = Name;
    btDelMapping->setEnabled(!Name.isEmpty());
    if (const TkrImportMapping* Saved = FindMapping(Name))
        FCurrentMapping->Assign(*Saved);
    ShowMapping();
    SetChanged(false);
    UpdateDefaultLabel();
    if (FXls)
        LoadSheetPreview();
    LayoutGrid();
}

void TImportMappingForm::btSaveMappingClick()
{
    if (!ValidateMapping())
        return;
    if (!CurrentMappingName.isEmpty())
        StoreMappingAs(CurrentMappingName);
    else
        btSaveMappingAsClick();
}

bool TImportMappingForm::InputQuery(const QString& Caption, const QString& Prompt, QString& Value)
{
    TCommandHub* Hub = InstalledHub();
    return Hub && Hub->InputQuery(Caption, Prompt, Value);
}

void TImportMappingForm::btSaveMappingAsClick()
{
    if (!ValidateMapping())
        return;
    QString Name;
    if (!InputQuery(QStringLiteral("Mapping name"), QStringLiteral("Please supply a name for this mapping: "), Name))
        return;
    if (Name.isEmpty())
        return;
    if (FindMapping(Name)) {
        const TPromptAnswer Answer =
            Prompt().Ask(QStringLiteral("Do you want to overwrite the Mapping called \"") + Name + QStringLiteral("\"?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No);
        if (Answer != TPromptAnswer::Yes)
            return;
    }
    StoreMappingAs(Name);
}

void TImportMappingForm::StoreMappingAs(const QString& Name)
{
    TkrImportMapping* Target = FindMapping(Name);
    if (!Target) {
        Mappings.push_back(std::make_unique<TkrImportMapping>());
        Target = Mappings.back().get();
    }
    StoreColumns();
    Target->Assign(*FCurrentMapping);
    Target->MapName = Name;
    FillMappingsCombo();
    {
        const QSignalBlocker Block(MappingsCombo);
        MappingsCombo->setCurrentIndex(MappingsCombo->findText(Name, Qt::MatchFixedString));
    }
    CurrentMappingName = MappingsCombo->currentText();
    btDelMapping->setEnabled(!CurrentMappingName.isEmpty());
    UpdateDefaultLabel();
    SetChanged(false);
}

void TImportMappingForm::btDelMappingClick()
{
    if (!CurrentMappingName.isEmpty()) {
        const TPromptAnswer Answer = Prompt().Ask(QStringLiteral("Do you want to delete the Mapping called \"") +
                                                      CurrentMappingName + QStringLiteral("\"?"),
                                                  TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                                                  TPromptAnswer::No);
        if (Answer == TPromptAnswer::Yes) {
            std::erase_if(Mappings, [this](const std::unique_ptr<TkrImportMapping>& M) {
                return M->MapName.compare(CurrentMappingName, Qt::CaseInsensitive) == 0;
            });
            CurrentMappingName.clear();
            UpdateDefaultLabel();
        }
    }
    FillMappingsCombo();
    if (!CurrentMappingName.isEmpty()) {
        const QSignalBlocker Block(MappingsCombo);
        MappingsCombo->setCurrentIndex(MappingsCombo->findText(CurrentMappingName, Qt::MatchFixedString));
    }
    SetChanged(false);
}

void TImportMappingForm::btDefaultMappingClick()
{
    AskSaveChanges();
    Karvell->Options().SetDefaultImportMapping(MappingsCombo->currentIndex() >= 0 ? MappingsCombo->currentText()
                                                                                    : QString());
    UpdateDefaultLabel();
}

void TImportMappingForm::WriteMappingsFile()
{
    if (FMappingsUnreadable) {
        FMappingsUnreadable = false;
        const QString Aside = kr::KeepAside(TCMSIO::GetMappingsFileName());
        if (!Aside.isEmpty())
            Prompt().ShowMessage(QStringLiteral("The import mappings file could not be read, so it has been kept as ") +
                                     Aside + QStringLiteral(" and a new one written in its place."),
                                 TPromptKind::Warning);
    }
    TkrImportMapping::SaveMappingsToXML(Mappings);
}

void TImportMappingForm::btTransferClick()
{
    if (AskSaveChanges() == mrCancel)
        return;
    WriteMappingsFile();
    {
        TTransferMappingForm Transfer(this);
        Transfer.exec();
    }
    try {
        ReloadMappings();
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
    }
    CurrentMappingName.clear();
    UpdateDefaultLabel();
}

void TImportMappingForm::ReloadMappings()
{
    TkrImportMappingList Read;
    TkrImportMapping::LoadMappingsFromXML(Read);
    Mappings = std::move(Read);
    FillMappingsCombo();
    SetChanged(false);
}

int TImportMappingForm::AskSaveChanges()
{
    if (!Changed())
        return mrNo;
    const QString Name = CurrentMappingName.isEmpty() ? QStringLiteral("for use in the future") : CurrentMappingName;
    const TPromptAnswer Answer =
        Prompt().Ask(QStringLiteral("Do you want to save your changes to the mapping ") + Name + u'?',
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel},
                     TPromptAnswer::Cancel);
    if (Answer == TPromptAnswer::Yes) {
        if (!ValidateMapping())
            return mrCancel;
        btSaveMappingClick();
        return mrYes;
    }
    return Answer == TPromptAnswer::No ? mrNo : mrCancel;
}

bool TImportMappingForm::FormCloseQuery()
{
    if (AskSaveChanges() == mrCancel)
        return false;
    WriteMappingsFile();
    return true;
}

void TImportMappingForm::done(int Result)
{
    if (FClosing)
        return;
    FClosing = true;
    const auto Clear = qScopeGuard([this] { FClosing = false; });
    if (isVisible() && !FormCloseQuery())
        return;
    TkrModal::done(Result);
}

void TImportMappingForm::closeEvent(QCloseEvent* Event)
{
    // The close box is Cancel, through the question of unsaved changes.
    Event->ignore();
    reject();
}

void ExecuteImportMappingForm(QWidget* Parent)
{
    TImportMappingForm Form(Parent);
    Form.exec();
}
