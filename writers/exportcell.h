// One table cell described apart from the output format, so that one grid
// of cells can be written both as an RTF table and as a worksheet.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <memory>

// One border: width in twips for RTF (-1 none, 0 a thin line), colour, style.
class TmeBorder
{
public:
    void Assign(const TmeBorder& Source);

    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    TColor Colour() const { return FColour; }
    void SetColour(TColor Value) { FColour = Value; }
    TParagraphBorderStyle Style() const { return FStyle; }
    void SetStyle(TParagraphBorderStyle Value) { FStyle = Value; }

private:
    // A new border is therefore not drawn until a width of 0 or more is set.
    int32_t FWidth = -1;
    TColor FColour = 0;
    TParagraphBorderStyle FStyle = pbsSingle;
};

// The four sides of a cell. The plain getters return references, so a side is changed in place, as
// in CellBorders().Top().SetWidth(0); the const ones let a reader of a const cell look without
// changing.
class TmeBorders
{
public:
    void Assign(const TmeBorders& Source);

    TmeBorder& Left() { return FLeft; }
    TmeBorder& Right() { return FRight; }
    TmeBorder& Top() { return FTop; }
    TmeBorder& Bottom() { return FBottom; }
    const TmeBorder& Left() const { return FLeft; }
    const TmeBorder& Right() const { return FRight; }
    const TmeBorder& Top() const { return FTop; }
    const TmeBorder& Bottom() const { return FBottom; }

private:
    TmeBorder FRight;
    TmeBorder FBottom;
    TmeBorder FTop;
    TmeBorder FLeft;
};

// Holds the text and the layout of one cell. The setters store what they are given without
// checking ranges, so a wrong value shows up only where the cell is used.
class TmeCell
{
public:
    // Has to be spelled out, because declaring any copy constructor, even a deleted one, stops the
    // compiler from supplying a default constructor.
    TmeCell() = default;
    // Copying is possible only through Assign or AssignProperties, which makes the caller choose
    // whether the text goes along. With no move constructor either, cells cannot sit by value in a
    // container that relocates its elements, such as a growing std::vector.
    TmeCell(const TmeCell&) = delete;
    TmeCell& operator=(const TmeCell&) = delete;

    // Text and every property except VMerge.
    void Assign(const TmeCell& Source);
    // Every property except VMerge; the text stays.
    void AssignProperties(const TmeCell& Source);
    // All four borders drawn (width 1); colours and styles unchanged.
    void AllBorders();

    // The cell's text: plain data text, escaped by each writer.
    const QString& CellText() const { return FCellText; }
    void SetCellText(const QString& Value) { FCellText = Value; }
    TmeBorders& CellBorders() { return FCellBorders; }
    const TmeBorders& CellBorders() const { return FCellBorders; }
    TVerticalAlignment VAlign() const { return FVAlign; }
    void SetVAlign(TVerticalAlignment Value) { FVAlign = Value; }
    TParagraphAlignment HAlign() const { return FHAlign; }
    void SetHAlign(TParagraphAlignment Value) { FHAlign = Value; }
    TMergeType VMerge() const { return FVMerge; }
    void SetVMerge(TMergeType Value) { FVMerge = Value; }
    TMergeType HMerge() const { return FHMerge; }
    // Unlike VMerge this is carried over by both copy methods, so a cell filled from a merged one
    // takes on its horizontal merge state.
    void SetHMerge(TMergeType Value) { FHMerge = Value; }
    int32_t Padding() const { return FPadding; }
    void SetPadding(int32_t Value) { FPadding = Value; }
    TColor BGColour() const { return FBGColour; }
    void SetBGColour(TColor Value) { FBGColour = Value; }
    int32_t BGShading() const { return FBGShading; }
    void SetBGShading(int32_t Value) { FBGShading = Value; }
    TParagraphKeep Keep() const { return FKeep; }
    void SetKeep(TParagraphKeep Value) { FKeep = Value; }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value) { FHeight = Value; }
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value) { FFormat = Value; }
    bool WrapText() const { return FWrapText; }
    void SetWrapText(bool Value) { FWrapText = Value; }
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value) { FFontName = Value; }
    int32_t FontSize() const { return FFontSize; }
    void SetFontSize(int32_t Value) { FFontSize = Value; }
    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value) { FItalic = Value; }

private:
    QString FCellText;
    TmeBorders FCellBorders;
    TVerticalAlignment FVAlign = vaTop;
    TParagraphAlignment FHAlign = paLeft;
    // Changed by SetVMerge alone: a cell keeps its own vertical merge state when it is refilled
    // from another.
    TMergeType FVMerge = mtNone;
    TMergeType FHMerge = mtNone;
    int32_t FPadding = -1;
    // White, which reads the same in either byte order. Other colours need red in the low byte, so
    // 0x0000FF is red, not blue.
    TColor FBGColour = 0xFFFFFF;
    int32_t FBGShading = 100;
    TParagraphKeep FKeep = pkNone;
    int32_t FHeight = -1;
    QString FFormat;
    bool FWrapText = true;
    QString FFontName;
    int32_t FFontSize = 0;
    bool FBold = false;
    bool FItalic = false;
};
