/*
 * Moves import mappings between two sorted lists, the user's own and those of a chosen file, and
 * writes either list back as XML. A load reads into a local list first and fills its box through
 * AddMapping once the read has succeeded, Copy duplicates selected lines from one box to the
 * other, and WriteList saves a box from copies of its mappings. FMyDirty and FFileDirty tie these
 * steps together: copying and deleting set them, a load or a successful save clears them, and
 * OKBtnClick and CancelBtnClick read them to decide what to ask.
 */
#include "import/windows/transfermappingform.h"

#include "core/framework/prompt.h"
#include "import/importmapping.h"
#include "import/windows/importfiledialogs.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

// A line of a list: the mapping's name, holding the mapping.
class TMappingItem final : public QListWidgetItem
{
public:
    // The base class is initialised before Mapping, so MapName is read while Map still holds the
    // object. Map must not be null.
    explicit TMappingItem(std::unique_ptr<TkrImportMapping> Map)
        : QListWidgetItem(Map->MapName), Mapping(std::move(Map))
    {
    }
    std::unique_ptr<TkrImportMapping> Mapping;
};

QPushButton* PanelButton(QWidget* Panel, QBoxLayout* Layout, const QString& Caption, const char* Name)
{
    auto* B = new QPushButton(Caption, Panel);
    B->setObjectName(QString::fromLatin1(Name));
    B->setAutoDefault(true);
    Layout->addWidget(B);
    return B;
}

QListWidget* MappingList(QWidget* Panel, const char* Name)
{
    auto* Box = new QListWidget(Panel);
    Box->setObjectName(QString::fromLatin1(Name));
    // Ctrl and Shift pick several lines, which Copy and DeleteSelected handle in one go.
    Box->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return Box;
}

// The singular is for exactly 1, so an empty list gives "Loaded 0 mappings".
QString CountText(const char* Verb, int Count)
{
    return Count == 1 ? QStringLiteral("%1 1 mapping").arg(QLatin1String(Verb))
                      : QStringLiteral("%1 %2 mappings").arg(QLatin1String(Verb)).arg(Count);
}

// No is the preset answer, and whatever is not Yes comes back as false.
bool Ask(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No) ==
           TPromptAnswer::Yes;
}

} // namespace

// Builds the two panels with the copy buttons between them, then sets a starting state in which
// the two Load buttons are usable. The boxes must exist before the signals are connected, since
// the handlers read them.
TTransferMappingForm::TTransferMappingForm(QWidget* Parent) : TkrModal(Parent)
{
    setObjectName(QStringLiteral("TransferMappingForm"));
    SetCommonName(QStringLiteral("Transfer Mappings"));
    SetWindowType(wtTransferMapping);
    auto* Main = new QVBoxLayout(ClientArea());
    lbFilename = new QLabel(QStringLiteral("No File Loaded"), ClientArea());
    lbFilename->setObjectName(QStringLiteral("lbFilename"));
    lbFilename->setAlignment(Qt::AlignCenter);
    Main->addWidget(lbFilename);
    auto* Row = new QHBoxLayout;
    Main->addLayout(Row, 1);

    MyPanel = new QWidget(ClientArea());
    MyPanel->setObjectName(QStringLiteral("MyPanel"));
    auto* MyLayout = new QVBoxLayout(MyPanel);
    lbMyMappings = new QLabel(QStringLiteral("My Mappings"), MyPanel);
    lbMyMappings->setObjectName(QStringLiteral("lbMyMappings"));
    MyLayout->addWidget(lbMyMappings);
    MyMappingsBox = MappingList(MyPanel, "MyMappingsBox");
    lbMyMappings->setBuddy(MyMappingsBox);
    MyLayout->addWidget(MyMappingsBox, 1);
    auto* MyButtons = new QHBoxLayout;
    MyLayout->addLayout(MyButtons);
    btMyLoad = PanelButton(MyPanel, MyButtons, QStringLiteral("Load"), "btMyLoad");
    btMySave = PanelButton(MyPanel, MyButtons, QStringLiteral("Save"), "btMySave");
    btDelSelMy = PanelButton(MyPanel, MyButtons, QStringLiteral("Delete Selected"), "btDelSelMy");

    CopyPanel = new QWidget(ClientArea());
    CopyPanel->setObjectName(QStringLiteral("CopyPanel"));
    auto* CopyLayout = new QVBoxLayout(CopyPanel);
    CopyLayout->addStretch(1);
    auto* CopyLabel = new QLabel(QStringLiteral("COPY"), CopyPanel);
    CopyLabel->setAlignment(Qt::AlignCenter);
    CopyLayout->addWidget(CopyLabel);
    btMoveRight = PanelButton(CopyPanel, CopyLayout, QStringLiteral("-->>"), "btMoveRight");
    btMoveLeft = PanelButton(CopyPanel, CopyLayout, QStringLiteral("<<--"), "btMoveLeft");
    CopyLayout->addStretch(1);
    CopyPanel->setFixedWidth(90);

    FilePanel = new QWidget(ClientArea());
    FilePanel->setObjectName(QStringLiteral("FilePanel"));
    auto* FileLayout = new QVBoxLayout(FilePanel);
    lbFilemappings = new QLabel(QStringLiteral("File Mappings"), FilePanel);
    lbFilemappings->setObjectName(QStringLiteral("lbFilemappings"));
    FileLayout->addWidget(lbFilemappings);
    FileMappingsBox = MappingList(FilePanel, "FileMappingsBox");
    lbFilemappings->setBuddy(FileMappingsBox);
    FileLayout->addWidget(FileMappingsBox, 1);
    auto* FileButtons = new QHBoxLayout;
    FileLayout->addLayout(FileButtons);
    btFileLoad = PanelButton(FilePanel, FileButtons, QStringLiteral("Load..."), "btFileLoad");
    btFileSave = PanelButton(FilePanel, FileButtons, QStringLiteral("Save"), "btFileSave");
    btFileSaveAs = PanelButton(FilePanel, FileButtons, QStringLiteral("Save As..."), "btFileSaveAs");
    btDelSelFile = PanelButton(FilePanel, FileButtons, QStringLiteral("Delete Selected"), "btDelSelFile");

    // The two sides share what the copy buttons leave.
    Row->addWidget(MyPanel, 1);
    Row->addWidget(CopyPanel, 0);
    Row->addWidget(FilePanel, 1);

    // Save for the user's side waits for a load, Save for the file for a load or a Save As, and
    // Save As for a load or a copy to the right. The copy and delete buttons follow the selection.
    btMySave->setEnabled(false);
    btMoveRight->setEnabled(false);
    btMoveLeft->setEnabled(false);
    btFileSave->setEnabled(false);
    btFileSaveAs->setEnabled(false);
    btDelSelMy->setEnabled(false);
    btDelSelFile->setEnabled(false);

    connect(btMyLoad, &QPushButton::clicked, this, [this] { btMyLoadClick(); });
    connect(btMySave, &QPushButton::clicked, this, [this] { btMySaveClick(); });
    connect(btDelSelMy, &QPushButton::clicked, this, [this] { btDelSelMyClick(); });
    connect(btMoveRight, &QPushButton::clicked, this, [this] { btMoveRightClick(); });
    connect(btMoveLeft, &QPushButton::clicked, this, [this] { btMoveLeftClick(); });
    connect(btFileLoad, &QPushButton::clicked, this, [this] { btFileLoadClick(); });
    connect(btFileSave, &QPushButton::clicked, this, [this] { btFileSaveClick(); });
    connect(btFileSaveAs, &QPushButton::clicked, this, [this] { btFileSaveAsClick(); });
    connect(btDelSelFile, &QPushButton::clicked, this, [this] { btDelSelFileClick(); });
    // One handler serves both boxes; the captured Box tells it whose selection changed.
    for (QListWidget* Box : {MyMappingsBox, FileMappingsBox})
        connect(Box, &QListWidget::itemSelectionChanged, this, [this, Box] { MappingsBoxClick(Box); });
    setMinimumSize(640, 400);
    resize(640, 400);
}

// The lines own their mappings: the lists free them with their items.
TTransferMappingForm::~TTransferMappingForm() = default;

void TTransferMappingForm::resizeEvent(QResizeEvent* Event)
{
    TkrModal::resizeEvent(Event);
    FormResize();
}

// activate() applies the layout at once instead of leaving it to a later event.
void TTransferMappingForm::FormResize()
{
    // The layout gives each side (client width - copy panel) / 2.
    ClientArea()->layout()->activate();
}

// Flag and caption change together here, so handlers call this rather than write FMyDirty
// themselves.
void TTransferMappingForm::SetMyDirty(bool Value)
{
    if (Value == FMyDirty)
        return;
    FMyDirty = Value;
    lbMyMappings->setText(Value ? QStringLiteral("My Mappings (modified)") : QStringLiteral("My Mappings"));
}

void TTransferMappingForm::SetFileDirty(bool Value)
{
    if (Value == FFileDirty)
        return;
    FFileDirty = Value;
    lbFilemappings->setText(Value ? QStringLiteral("File Mappings (modified)") : QStringLiteral("File Mappings"));
}

// The cast is unchecked; it holds because lines enter the boxes through AddMapping, which creates
// TMappingItem objects. A Row without a line gives nullptr, and the mapping returned stays owned
// by its line.
TkrImportMapping* TTransferMappingForm::MappingOf(QListWidget* Box, int Row)
{
    auto* Item = static_cast<TMappingItem*>(Box->item(Row));
    return Item ? Item->Mapping.get() : nullptr;
}

// Walks past the names that sort before or equal to the new one, so a duplicate lands after its
// equal: "beta" added to Alpha, Beta, Gamma goes to row 2. This relies on the box being sorted
// already, so lines must not be inserted by other means. Copy uses the returned row to select the
// new line.
int TTransferMappingForm::AddMapping(QListWidget* Box, std::unique_ptr<TkrImportMapping> Map)
{
    int At = 0;
    while (At < Box->count() && Box->item(At)->text().compare(Map->MapName, Qt::CaseInsensitive) <= 0)
        ++At;
    Box->insertItem(At, new TMappingItem(std::move(Map)));
    return At;
}

// Mappings are duplicated because the list to be written owns its entries, while the originals
// have to stay in the box. The copies are freed on return, whether or not the write succeeded.
bool TTransferMappingForm::WriteList(QListWidget* Box, const QString& FileName)
{
    TkrImportMappingList List;
    for (int i = 0; i < Box->count(); ++i) {
        auto Copy = std::make_unique<TkrImportMapping>();
        Copy->Assign(*MappingOf(Box, i));
        List.push_back(std::move(Copy));
    }
    return TkrImportMapping::SaveMappingsToXML(List, FileName);
}

// An exception while reading leaves the box, the flag and the buttons as they were. After a good
// read the box is replaced as a whole and the side counts as unchanged.
void TTransferMappingForm::btMyLoadClick()
{
    TkrImportMappingList Read;
    try {
        // Elements other than mappings leave the list filled all the same.
        TkrImportMapping::LoadMappingsFromXML(Read);
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
        return;
    }
    MyMappingsBox->clear();
    SetMyDirty(false);
    for (auto& Map : Read)
        AddMapping(MyMappingsBox, std::move(Map));
    btMySave->setEnabled(true);
    // Clearing a list drops its selection without a signal, so the copy and delete buttons are
    // refreshed by hand.
    MappingsBoxClick(MyMappingsBox);
}

void TTransferMappingForm::btMySaveClick()
{
    // A failed write (already reported) leaves the side changed.
    if (WriteList(MyMappingsBox, QString()))
        SetMyDirty(false);
}

// Three things stop the load before the box is touched: a cancelled or empty choice, an exception
// while reading, and content that is not mappings. The last is known from the return value, which
// matters here because the user picks the file.
void TTransferMappingForm::btFileLoadClick()
{
    QString Name;
    if (!ImportFileDialogs().SelectInputFile(TImportFileKind::Mapping, Name) || Name.isEmpty())
        return;
    TkrImportMappingList Read;
    bool IsMappings = false;
    try {
        IsMappings = TkrImportMapping::LoadMappingsFromXML(Read, Name);
    } catch (const std::exception& E) {
        Prompt().ShowMessage(QString::fromUtf8(E.what()), TPromptKind::Error);
        return;
    }
    if (!IsMappings) {
        Prompt().ShowMessage(QStringLiteral("This is not a mappings file."), TPromptKind::Error);
        return;
    }
    FileMappingsBox->clear();
    SetFileDirty(false);
    const int Count = int(Read.size());
    for (auto& Map : Read)
        AddMapping(FileMappingsBox, std::move(Map));
    lbFilename->setText(CountText("Loaded", Count) + QStringLiteral(" from ") + Name);
    // Taken over after the read has succeeded, so Save does not aim at a file that was refused.
    LoadedFileName = Name;
    btFileSave->setEnabled(true);
    btFileSaveAs->setEnabled(true);
    MappingsBoxClick(FileMappingsBox);
}

void TTransferMappingForm::ShowSaved(const QString& FileName)
{
    lbFilename->setText(CountText("Saved", FileMappingsBox->count()) + QStringLiteral(" to ") + FileName);
}

// OKBtnClick calls this too. Without a file name nothing is written and the side stays marked as
// changed.
void TTransferMappingForm::btFileSaveClick()
{
    if (LoadedFileName.isEmpty())
        return;
    if (!WriteList(FileMappingsBox, LoadedFileName))
        return;
    SetFileDirty(false);
    ShowSaved(LoadedFileName);
}

// The name is adopted after the write has succeeded, so a cancelled dialog or a failed write
// leaves Save pointing at the former file.
void TTransferMappingForm::btFileSaveAsClick()
{
    QString Name;
    if (!ImportFileDialogs().SelectXMLOutputFile(QStringLiteral("Mapping Files"), Name) || Name.isEmpty())
        return;
    if (!WriteList(FileMappingsBox, Name))
        return;
    SetFileDirty(false);
    LoadedFileName = Name;
    btFileSave->setEnabled(true);
    ShowSaved(Name);
}

// A copied line loses its selection in From and its copy is selected in To, so what stays selected
// in From is what was not copied. With A, B and C selected, B present in To and No as the answer,
// To ends with A and C selected and From with B. The result is true once one line was copied, even
// if a later question is cancelled.
bool TTransferMappingForm::Copy(QListWidget* From, QListWidget* To)
{
    To->clearSelection();
    // Last carries the answer from line to line; starting at Yes makes the first clash ask.
    TPromptAnswer Last = TPromptAnswer::Yes;
    int Selected = 0;
    for (int i = 0; i < From->count(); ++i)
        Selected += From->item(i)->isSelected() ? 1 : 0;
    const QList<TPromptAnswer> Buttons =
        Selected > 1 ? QList<TPromptAnswer>{TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel,
                                            TPromptAnswer::NoToAll, TPromptAnswer::YesToAll}
                     : QList<TPromptAnswer>{TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel};
    bool Copied = false;
    for (int i = 0; i < From->count(); ++i) {
        QListWidgetItem* Source = From->item(i);
        if (!Source->isSelected())
            continue;
        const TkrImportMapping* Map = MappingOf(From, i);
        bool Found = false;
        bool Skip = false;
        // Going from the bottom up, removing row t does not shift the rows still to be compared.
        // The search continues after a removal, since the name may occur more than once.
        for (int t = To->count() - 1; t >= 0; --t) {
            if (To->item(t)->text().compare(Map->MapName, Qt::CaseInsensitive) != 0)
                continue;
            Found = true;
            if (Last != TPromptAnswer::YesToAll && Last != TPromptAnswer::NoToAll)
                Last = Prompt().Ask(QStringLiteral("Overwrite mapping ") + Map->MapName + u'?', TPromptKind::Warning,
                                    Buttons, TPromptAnswer::Cancel);
            if (Last == TPromptAnswer::No || Last == TPromptAnswer::Cancel || Last == TPromptAnswer::NoToAll) {
                Skip = true;
                break;
            }
            // takeItem hands the line to the caller, so it has to be deleted here; its mapping
            // goes with it.
            delete To->takeItem(t);
        }
        // A name without a clash is copied whatever was answered before, NoToAll included.
        if (!Found || (!Skip && (Last == TPromptAnswer::Yes || Last == TPromptAnswer::YesToAll))) {
            auto Dup = std::make_unique<TkrImportMapping>();
            Dup->Assign(*Map);
            const int At = AddMapping(To, std::move(Dup));
            Source->setSelected(false);
            To->item(At)->setSelected(true);
            Copied = true;
        }
        // Cancel ends the run but keeps the lines copied so far.
        if (Last == TPromptAnswer::Cancel)
            break;
    }
    MappingsBoxClick(MyMappingsBox);
    MappingsBoxClick(FileMappingsBox);
    return Copied;
}

// Save As opens up even without a loaded file, so a list built by copying can be written under a
// new name.
void TTransferMappingForm::btMoveRightClick()
{
    if (Copy(MyMappingsBox, FileMappingsBox)) {
        SetFileDirty(true);
        btFileSaveAs->setEnabled(true);
    }
}

void TTransferMappingForm::btMoveLeftClick()
{
    if (Copy(FileMappingsBox, MyMappingsBox))
        SetMyDirty(true);
}

bool TTransferMappingForm::DeleteSelected(QListWidget* Box)
{
    // This is a separate list of pointers, so the deletions do not disturb the loop; an item's
    // destructor takes the line out of the box and frees its mapping.
    const QList<QListWidgetItem*> Selected = Box->selectedItems();
    if (Selected.isEmpty())
        return false;
    if (!Ask(QStringLiteral("Delete %1 Items. Are you sure?").arg(Selected.size())))
        return false;
    for (QListWidgetItem* Item : Selected)
        delete Item;
    MappingsBoxClick(Box);
    return true;
}

void TTransferMappingForm::btDelSelMyClick()
{
    if (DeleteSelected(MyMappingsBox))
        SetMyDirty(true);
}

void TTransferMappingForm::btDelSelFileClick()
{
    if (DeleteSelected(FileMappingsBox))
        SetFileDirty(true);
}

void TTransferMappingForm::MappingsBoxClick(QListWidget* Box)
{
    if (Box == MyMappingsBox)
        btMoveRight->setEnabled(!MyMappingsBox->selectedItems().isEmpty());
    else
        btMoveLeft->setEnabled(!FileMappingsBox->selectedItems().isEmpty());
    // Delete needs a selection just as the copy button of its side does, so it takes over that
    // button's state.
    btDelSelMy->setEnabled(btMoveRight->isEnabled());
    btDelSelFile->setEnabled(btMoveLeft->isEnabled());
}

// The sides are asked about separately, and a refused or failed save leaves the flag set. The base
// handler runs when neither flag remains.
void TTransferMappingForm::OKBtnClick()
{
    if (FMyDirty && Ask(QStringLiteral("Save changes to My Mappings. Are you sure?")))
        btMySaveClick();
    if (FFileDirty && Ask(QStringLiteral("Save changes to File Mappings. Are you sure?")))
        btFileSaveClick();
    if (!FMyDirty && !FFileDirty)
        TkrModal::OKBtnClick();
    // Unsaved changes are given up: the window closes with OK in every case.
    SetModalResult(mrOk);
}

// One question covers both sides. Unless the answer is Yes, mrNone is set and the base handler
// does not run.
void TTransferMappingForm::CancelBtnClick()
{
    if ((FMyDirty || FFileDirty) && !Ask(QStringLiteral("Changes will be discarded. Proceed?"))) {
        SetModalResult(mrNone);
        return;
    }
    TkrModal::CancelBtnClick();
}
