// One column of the object grid: which field of the rows it shows (its
// kind), width and titles, hidden and temporarily shown flags, its own font
// and colour, and the in-cell editor that edits it with where that editor
// puts the caret.
//
// The descriptor holds data and a few rules; it knows no widget. The grid it
// sits in answers the hidden question through TGridColumnHost.
#pragma once

#include "core/framework/settingsvalues.h"
#include "core/framework/gridobject.h"

#include <QtCore/QString>

class TGridColItem;

enum TEditorType : uint8_t {
    edNone = 0,
    edNormal = 1,
    edComboEdit = 2,
    edComboList = 3,
    edButton = 4,
    edBtnEdit = 5,
    edSpinEdit = 6,
};

enum TCaretPosition : uint8_t {
    cpBeginning = 0,
    cpEnd = 1,
    cpSelectAll = 2,
};

enum TAlignment : uint8_t {
    taLeftJustify = 0,
    taRightJustify = 1,
    taCenter = 2,
};

// What a grid answers about its columns: its owner may hide a column for
// reasons of its own, whatever the user's flag says.
class TGridColumnHost
{
public:
    virtual ~TGridColumnHost() = default;
    // Hidden comes in as the grid's own answer and may be changed either way.
    virtual void IsColumnHidden(TGridColItem* Col, bool& Hidden) const = 0;
};

class TGridColItem : public TGridItem
{
public:
    explicit TGridColItem(TGridObject* ParentList = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Every field back to its initial value; the kind only with FullReset.
    void DefaultValues(bool FullReset);

    // Plain fields
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    int ColType() const { return FColType; }
    void SetColType(int Value) { FColType = Value; }
    bool SpellCheck() const { return FSpellCheck; }
    void SetSpellCheck(bool Value) { FSpellCheck = Value; }
    int Width() const { return FWidth; }
    // Also forgets the measured header height.
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value) { FHeight = Value; }
    void ResetHeight() { FHeight = 0; }
    // The user's own title; empty means the name.
    const QString& Header() const { return FColumnHeader; }
    void SetHeader(const QString& Value) { FColumnHeader = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    TkrFont& Font() { return FFont; }
    const TkrFont& Font() const { return FFont; }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TEditorType Editor() const { return FEditorType; }
    void SetEditor(TEditorType Value) { FEditorType = Value; }
    TCaretPosition CaretPosition() const { return FCaretPosition; }
    void SetCaretPosition(TCaretPosition Value) { FCaretPosition = Value; }
    bool UseColumnStyle() const { return FUseColumnStyle; }
    void SetUseColumnStyle(bool Value) { FUseColumnStyle = Value; }

    // Hidden by the user unless shown for the moment, then as the grid's
    // owner answers (when a grid is given).
    bool Hidden(const TGridColumnHost* Grid) const;
    void SetHidden(bool Value) { FHidden = Value; }
    bool StoredHidden() const { return FHidden; }
    bool TempVisible() const { return FTempVisible; }
    void SetTempVisible(bool Value) { FTempVisible = Value; }
    // Hidden by the owner for reasons of its own.
    bool Disabled(const TGridColumnHost* Grid) const;

private:
    QString FName;
    int FColType = 0;
    bool FSpellCheck = false;
    int FWidth = 64;
    int FHeight = 0;
    QString FColumnHeader;
    TColor FColor = clWindow;
    bool FHidden = false;
    bool FTempVisible = false;
    TkrFont FFont;
    TAlignment FAlignment = taLeftJustify;
    TEditorType FEditorType = edNone;
    TCaretPosition FCaretPosition = cpBeginning;
    bool FUseColumnStyle = false;
};
