// Rows, lists and a host window for driving the object grid offscreen.
#pragma once

#include "core/framework/gridlist.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <map>
#include <memory>

// Kinds used by the test rows.
enum : int {
    tcProps = 1,
    tcText = 10,
    tcCombo = 11,
    tcList = 12,
    tcButton = 13,
    tcBtnEdit = 14,
    tcSpin = 15,
    tcNumber = 16,
};

// A row whose cells are plain texts by kind; it counts the stores.
class TestRow : public TGridRowItem
{
public:
    explicit TestRow(TGridObject* Parent = nullptr) : TGridRowItem(Parent) {}
    std::map<int, QString> Cells;
    int Saves = 0;
    QString DataString(int ColType, bool IsActive, bool Raw) override
    {
        if (ColType == -1)
            return TGridRowItem::DataString(ColType, IsActive, Raw);
        auto It = Cells.find(ColType);
        return It == Cells.end() ? QString() : It->second;
    }
    // Saves counts the stores that changed the value (an unchanged text is
    // stored again whenever an editor closes).
    void SaveCellData(int ColType, const QString& Value) override
    {
        if (Cells[ColType] != Value)
            ++Saves;
        Cells[ColType] = Value;
    }
    void Assign(const TGridItem* Source) override
    {
        TGridRowItem::Assign(Source);
        if (auto* R = dynamic_cast<const TestRow*>(Source))
            Cells = R->Cells;
    }
};

// An owning list that makes TestRows; it may refuse rows whose text is
// listed in Refuse.
class TestList : public TGridList
{
public:
    explicit TestList(bool Owns = true) : TGridList(nullptr, Owns) {}
    QStringList Refuse;
    TGridItem* Add(TGridItem* Obj, int Index) override
    {
        if (!Obj) {
            if (!OwnsObjects())
                return nullptr;
            Obj = new TestRow(this);
        }
        return TGridList::Add(Obj, Index);
    }
    // Refusal works on the text a new row is given: the grid assigns after
    // adding, so the check is made by the test through OnCheckDrop or here.
    TestRow* Row(int I) { return static_cast<TestRow*>(GetItem(I)); }
    TestRow* AddRow(const QString& Text, int Kind = tcText)
    {
        auto* R = new TestRow(this);
        R->Cells[Kind] = Text;
        TGridList::Add(R, -1);
        return R;
    }
};

// A list that refuses a new item once its count reaches Limit.
class LimitedList : public TestList
{
public:
    int Limit = 1000000;
    TGridItem* Add(TGridItem* Obj, int Index) override
    {
        if (!Obj && Count() >= Limit)
            return nullptr;
        return TestList::Add(Obj, Index);
    }
};

inline TGridColItem* AddColumn(TGridList& Cols, int Kind, const QString& Name, TEditorType Editor, int Width = 120)
{
    auto* C = new TGridColItem(&Cols);
    C->SetColType(Kind);
    C->SetName(Name);
    C->SetEditor(Editor);
    C->SetWidth(Width);
    Cols.Add(C, -1);
    return C;
}

// A window with a grid and one other control; it answers the grid's request
// to focus its editor again, as the window base does.
class GridHost : public QWidget
{
public:
    GridHost()
    {
        auto* Layout = new QVBoxLayout(this);
        Grid = new TObjectGrid(this);
        Other = new QLineEdit(this);
        Layout->addWidget(Grid);
        Layout->addWidget(Other);
        resize(800, 500);
    }
    TObjectGrid* Grid;
    QLineEdit* Other;
    int Refocused = 0;

    bool event(QEvent* E) override
    {
        if (E->type() == TRefocusEditorEvent::EventType()) {
            ++Refocused;
            Grid->HideEditor();
            Grid->ShowEditor();
            return true;
        }
        return QWidget::event(E);
    }

    void ShowActive()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        // The window system's own activation comes later; waited for, it
        // cannot arrive in the middle of a test and move the focus.
        EXPECT_TRUE(kr::test::WaitUntil([this] { return windowHandle() && windowHandle()->isActive(); }));
        Grid->setFocus();
        QApplication::processEvents();
    }
};

// Types Text into W one key event per character, as a keyboard does (any
// Unicode character, not only what QTest can name).
inline void TypeText(QWidget* W, const QString& Text)
{
    for (QChar Ch : Text) {
        const int Key = Ch.unicode() < 128 ? Ch.toUpper().unicode() : 0;
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : W, &Press);
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : W, &Release);
    }
}

// Where tests keep screenshots.
inline QString ScreenshotPath(const QString& Name)
{
    QString Dir = qEnvironmentVariable("KARVELL_BINARY_DIR");
    if (Dir.isEmpty())
        Dir = QDir::tempPath();
    Dir += QStringLiteral("/test-output");
    QDir().mkpath(Dir);
    return Dir + QLatin1Char('/') + Name;
}
