#include "core/framework/gridobject.h"
#include "core/framework/assigntaking.h"
#include "core/framework/readingitem.h"

#include "core/framework/gridlist.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>

#include <algorithm>
#include <limits>
#include <utility>

// Class references

const TkrClassInfo& TGridObject::StaticClass()
{
    static const TkrClassInfo Info{"TGridObject", nullptr, nullptr};
    return Info;
}
const TkrClassInfo& TGridObject::ClassType() const { return StaticClass(); }

const TkrClassInfo& TGridItem::StaticClass()
{
    static const TkrClassInfo Info{"TGridItem", &TGridObject::StaticClass(), kr::ConstructAs<TGridItem>};
    return Info;
}
const TkrClassInfo& TGridItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TGridRowItem::StaticClass()
{
    static const TkrClassInfo Info{"TGridRowItem", &TGridItem::StaticClass(),
                                   kr::ConstructAs<TGridRowItem>};
    return Info;
}
const TkrClassInfo& TGridRowItem::ClassType() const { return StaticClass(); }

// Every item stamps its creation time, so loading a large file asks for the
// time many thousands of times a second. Asking the time zone each time
// costs a file check of the zone database; the offset from UTC is kept for
// the current whole UTC second instead (zone changes fall on whole seconds),
// per thread, and the local time built from it as before.
double kr::NowAsDateTime()
{
    constexpr qint64 MSecsPerDay = 86400000;
    constexpr qint64 DaysFrom1899To1970 = 25569;
    thread_local qint64 CachedSecond = std::numeric_limits<qint64>::min();
    thread_local qint64 CachedOffsetMSecs = 0;
    const qint64 Utc = QDateTime::currentMSecsSinceEpoch();
    const qint64 Second = Utc >= 0 ? Utc / 1000 : (Utc - 999) / 1000;
    if (Second != CachedSecond) {
        CachedOffsetMSecs = qint64(QDateTime::fromMSecsSinceEpoch(Second * 1000, Qt::LocalTime).offsetFromUtc()) * 1000;
        CachedSecond = Second;
    }
    const qint64 Local = Utc + CachedOffsetMSecs;
    const qint64 Day = Local >= 0 ? Local / MSecsPerDay : (Local - MSecsPerDay + 1) / MSecsPerDay;
    return static_cast<double>(Day + DaysFrom1899To1970)
        + static_cast<double>(Local - Day * MSecsPerDay) / 86400000.0;
}

namespace {
thread_local const TGridItem* AssignTakingSource = nullptr;
} // namespace

kr::TAssignTakingFrom::TAssignTakingFrom(const TGridItem& Source)
    : FPrevious(std::exchange(AssignTakingSource, &Source))
{
}

kr::TAssignTakingFrom::~TAssignTakingFrom() { AssignTakingSource = FPrevious; }

bool kr::AssignTakesFrom(const TGridItem* Source) { return Source && Source == AssignTakingSource; }

// TGridObject

TGridObject::TGridObject(TGridObject* aParent) : FParent(aParent) {}

TGridObject::~TGridObject()
{
    FParent = nullptr;
}

TGridObject* TGridObject::ParentObject() const
{
    for (TGridObject* Up = FParent; Up; Up = Up->FParent)
        if (!Up->FIsList)
            return Up;
    return nullptr;
}

TGridList* TGridObject::ParentContainer() const
{
    for (TGridObject* Up = FParent; Up; Up = Up->FParent)
        if (Up->FIsList)
            return static_cast<TGridList*>(Up);
    return nullptr;
}

namespace {

// Whether a class name is ClName regardless of case, as QString's
// case-insensitive compare says, without measuring the name or going
// through the general compare for the plain ASCII names classes have: an
// owner walk asks this of every ancestor of every item it starts from.
bool SameClassName(QStringView ClName, const char* Name)
{
    const qsizetype N = ClName.size();
    for (qsizetype i = 0; i < N; ++i) {
        const char16_t A = ClName[i].unicode();
        const auto B = static_cast<unsigned char>(Name[i]);
        if (B == 0)
            return false;
        if (A >= 0x80 || B >= 0x80) {
            const QLatin1String Whole(Name);
            return Whole.size() == N && ClName.compare(Whole, Qt::CaseInsensitive) == 0;
        }
        const auto Fold = [](unsigned C) { return C >= 'A' && C <= 'Z' ? C + ('a' - 'A') : C; };
        if (Fold(A) != Fold(B))
            return false;
    }
    return Name[N] == 0;
}

// The same, letter for letter.
bool IsClassName(QStringView ClName, const char* Name)
{
    const qsizetype N = ClName.size();
    for (qsizetype i = 0; i < N; ++i)
        if (Name[i] == 0 || ClName[i].unicode() != static_cast<unsigned char>(Name[i]))
            return false;
    return Name[N] == 0;
}

} // namespace

TGridObject* TGridObject::FindOwner(QStringView ClName)
{
    if (IsClassName(ClName, ClassType().Name))
        return this;
    for (TGridObject* Up = ParentObject(); Up; Up = Up->ParentObject())
        if (SameClassName(ClName, Up->ClassType().Name))
            return Up;
    return nullptr;
}

TGridObject* TGridObject::FindOwner(const TkrClassInfo& Class)
{
    if (&ClassType() == &Class)
        return this;
    // The ancestors ParentObject gives, in one pass: the lists between them
    // are stepped over here rather than by a call per ancestor, as a line
    // asks for its bill for several of its fields.
    for (TGridObject* Up = FParent; Up; Up = Up->FParent)
        if (!Up->FIsList && &Up->ClassType() == &Class)
            return Up;
    return nullptr;
}

int TGridObject::ParentCount() const
{
    int Count = 0;
    for (const TGridObject* Step = this; Step; Step = Step->FParent)
        if (Step->FIsList)
            ++Count;
    return Count;
}

bool TGridObject::ParentIsList() const
{
    return FParent && FParent->FIsList;
}

// TGridItem

namespace {

thread_local const void* GridMakingItemToRead = nullptr;
// 0 when no file is being read.
thread_local double GridReadingFileTime = 0;

} // namespace

bool kr::MakingItemToRead(const void* Parent) noexcept
{
    return Parent && Parent == GridMakingItemToRead;
}

double kr::CreationTime()
{
    return GridReadingFileTime != 0 ? GridReadingFileTime : kr::NowAsDateTime();
}

kr::MakingItemToReadScope::MakingItemToReadScope(const void* List) noexcept : FPrevious(GridMakingItemToRead)
{
    GridMakingItemToRead = List;
}

kr::MakingItemToReadScope::~MakingItemToReadScope()
{
    GridMakingItemToRead = FPrevious;
}

kr::ReadingFileClockScope::ReadingFileClockScope() : FPrevious(GridReadingFileTime)
{
    GridReadingFileTime = kr::NowAsDateTime();
}

kr::ReadingFileClockScope::~ReadingFileClockScope()
{
    GridReadingFileTime = FPrevious;
}

TGridItem::TGridItem(TGridObject* aParent) : TGridObject(aParent), FCreationDate(kr::CreationTime())
{
}

void TGridItem::Assign(const TGridItem* Source)
{
    if (!Source)
        return;
    FPreSortOrder = Source->FPreSortOrder;
    FVirtualSortOrder = Source->FVirtualSortOrder;
    FCreationDate = Source->FCreationDate;
}

void TGridItem::Merge(TGridItem*) {}

TGridList* TGridItem::ListParent() const
{
    TGridObject* Up = Parent();
    return Up && Up->IsList() ? static_cast<TGridList*>(Up) : nullptr;
}

int TGridItem::ListIndex() const
{
    const TGridList* List = ListParent();
    return List ? List->IndexOf(this) : -1;
}

QString TGridItem::ListIndexStr() const
{
    const int Index = ListIndex();
    return Index < 0 ? QString() : QString::number(Index);
}

QString TGridItem::UserIndexStr() const
{
    const int Index = UserIndex();
    return Index <= 0 ? QString() : QString::number(Index);
}

TGridItem* TGridItem::NextSibling() const
{
    TGridList* List = ListParent();
    return List ? List->TGridList::Next(this) : nullptr;
}

TGridItem* TGridItem::PreviousSibling() const
{
    TGridList* List = ListParent();
    return List ? List->TGridList::Previous(this) : nullptr;
}

TGridItem* TGridItem::FirstSibling() const
{
    TGridList* List = ListParent();
    return List ? List->TGridList::First(true) : nullptr;
}

TGridItem* TGridItem::LastSibling() const
{
    TGridList* List = ListParent();
    return List ? List->TGridList::Last() : nullptr;
}

// TGridRowItem

// The cached cells of one row, linked into the list of rows holding a cache,
// most recently used first.
struct TRowCellCache
{
    explicit TRowCellCache(TGridRowItem* aRow);
    ~TRowCellCache();
    TRowCellCache(const TRowCellCache&) = delete;
    TRowCellCache& operator=(const TRowCellCache&) = delete;

    void Touch();
    // Frees the least recently used caches, never Keep's, until the count is
    // within the limit.
    static void Trim(const TRowCellCache* Keep);

    std::vector<TCellDrawData> Cells;
    TGridRowItem* Row;
    TRowCellCache* Newer = nullptr;
    TRowCellCache* Older = nullptr;
};

namespace {

// About 50 screens of a full-height grid: what a user pages back to keeps
// its texts, a scroll through a list of 100,000 rows does not keep them all.
constexpr int DefaultCachedRowLimit = 2048;

struct TRowCacheChain
{
    TRowCellCache* Newest = nullptr;
    TRowCellCache* Oldest = nullptr;
    int Count = 0;
    int Limit = DefaultCachedRowLimit;
};

TRowCacheChain& RowCacheChain()
{
    static TRowCacheChain Chain;
    return Chain;
}

void LinkNewest(TRowCacheChain& Chain, TRowCellCache* Node)
{
    Node->Older = Chain.Newest;
    Node->Newer = nullptr;
    if (Chain.Newest)
        Chain.Newest->Newer = Node;
    Chain.Newest = Node;
    if (!Chain.Oldest)
        Chain.Oldest = Node;
}

void Unlink(TRowCacheChain& Chain, TRowCellCache* Node)
{
    (Node->Newer ? Node->Newer->Older : Chain.Newest) = Node->Older;
    (Node->Older ? Node->Older->Newer : Chain.Oldest) = Node->Newer;
    Node->Newer = Node->Older = nullptr;
}

} // namespace

TRowCellCache::TRowCellCache(TGridRowItem* aRow) : Row(aRow)
{
    TRowCacheChain& Chain = RowCacheChain();
    LinkNewest(Chain, this);
    ++Chain.Count;
}

TRowCellCache::~TRowCellCache()
{
    TRowCacheChain& Chain = RowCacheChain();
    Unlink(Chain, this);
    --Chain.Count;
}

void TRowCellCache::Touch()
{
    TRowCacheChain& Chain = RowCacheChain();
    if (Chain.Newest == this)
        return;
    Unlink(Chain, this);
    LinkNewest(Chain, this);
}

void TRowCellCache::Trim(const TRowCellCache* Keep)
{
    TRowCacheChain& Chain = RowCacheChain();
    while (Chain.Count > Chain.Limit && Chain.Oldest && Chain.Oldest != Keep)
        // Frees the node, which unlinks itself.
        Chain.Oldest->Row->FCellCache.reset();
}

TGridRowItem::TGridRowItem(TGridObject* aParent) : TGridItem(aParent) {}

TGridRowItem::~TGridRowItem() = default;

int TGridRowItem::CachedRowCount()
{
    return RowCacheChain().Count;
}

int TGridRowItem::CachedRowLimit()
{
    return RowCacheChain().Limit;
}

int TGridRowItem::SetCachedRowLimit(int Limit)
{
    TRowCacheChain& Chain = RowCacheChain();
    const int Previous = Chain.Limit;
    Chain.Limit = std::max(Limit, 1);
    TRowCellCache::Trim(nullptr);
    return Previous;
}

bool TGridRowItem::GetHasPropertyHint() const { return false; }
QString TGridRowItem::GetPropertyHint() const { return QString(); }
TColor TGridRowItem::GetPropertyHintIndicatorColour() const { return 4958463; }
bool TGridRowItem::CanExpand() const { return false; }
TGridRowItem* TGridRowItem::GetSubRow(int) { return nullptr; }

QString TGridRowItem::DataString(int ColType, bool, bool)
{
    return ColType == kr::RowNumberColumn ? UserIndexStr() : QString();
}

void TGridRowItem::SaveCellData(int, const QString&) {}
void TGridRowItem::PropertyIndices(TPropertyIndexArray&) {}

QString TGridRowItem::DataStringZB(int ColType, bool IsActive, bool Raw, bool ZB_Enable)
{
    const QString Text = DataString(ColType, IsActive, Raw);
    if (!ZB_Enable)
        return Text;
    static const QString CurrencyZero =
        QLocale(QLocale::English, QLocale::UnitedKingdom).currencySymbol() + QStringLiteral("0.00");
    if (Text == QLatin1String("0") || Text == QLatin1String("0.00") || Text == CurrencyZero
        || Text == QLatin1String("0:00") || Text == QLatin1String("0.00 (0.00)"))
        return QString();
    return Text;
}

const TCellDrawData* TGridRowItem::FindCell(int ColType) const
{
    if (!FCellCache)
        return nullptr;
    for (const TCellDrawData& Cell : FCellCache->Cells)
        if (Cell.ColType == ColType)
            return &Cell;
    return nullptr;
}

void TGridRowItem::SaveDataInternal(int ColType, const TSpellingIntArray& ErrorArray, bool bBlankZeros)
{
    // The texts are computed before the cache is touched: DataString of a
    // derived row may itself use the cache.
    const QString Display = DataStringZB(ColType, false, false, bBlankZeros);
    const QString Active = DataStringZB(ColType, true, false, bBlankZeros);
    const QString RawText = DataStringZB(ColType, false, true, bBlankZeros);
    if (FCellCache)
        FCellCache->Touch();
    else
        FCellCache = std::make_unique<TRowCellCache>(this);
    TRowCellCache::Trim(FCellCache.get());
    auto* Cell = const_cast<TCellDrawData*>(FindCell(ColType));
    if (!Cell) {
        FCellCache->Cells.push_back(TCellDrawData{});
        Cell = &FCellCache->Cells.back();
        Cell->ColType = ColType;
    }
    if (Display != Cell->DataStr) {
        Cell->DataStr = Display;
        FRowHeight = 0;
    }
    // Equal texts share one copy: most cells show what they edit and sort by.
    Cell->ActiveDataStr = Active == Cell->DataStr ? Cell->DataStr : Active;
    Cell->RawDataStr = RawText == Cell->DataStr ? Cell->DataStr : RawText;
    Cell->MisSpelledWordsIndexArray = ErrorArray;
    Cell->ValidFlag = true;
}

void TGridRowItem::ClearDataInternal(int ColType)
{
    if (FCellCache)
        for (TCellDrawData& Cell : FCellCache->Cells)
            if (ColType < 0 || Cell.ColType == ColType)
                Cell.ValidFlag = false;
    if (FRowHeight > 0)
        FRowHeight = -FRowHeight;
}

bool TGridRowItem::GetDataInternal(int ColType, QString& Value, bool IsActive, bool Raw) const
{
    Value.clear();
    const TCellDrawData* Cell = FindCell(ColType);
    if (!Cell)
        return false;
    FCellCache->Touch();
    Value = IsActive ? Cell->ActiveDataStr : (Raw ? Cell->RawDataStr : Cell->DataStr);
    return Cell->ValidFlag;
}

void TGridRowItem::GetMisSpelledWordsIndexArray(int ColType, TSpellingIntArray& Arr) const
{
    Arr.clear();
    if (const TCellDrawData* Cell = FindCell(ColType))
        Arr = Cell->MisSpelledWordsIndexArray;
}

void TGridRowItem::SetRowHeightCache(int Height, const void* Grid)
{
    FRowHeight = Height;
    FSavedGrid = Grid;
}

int TGridRowItem::GetRowHeightCache(const void* Grid) const
{
    return Grid == FSavedGrid ? FRowHeight : 0;
}
