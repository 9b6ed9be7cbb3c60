// The colour picker: a plane of two of the red, green and blue components
// with the third on a track bar (in three arrangements), three sliders and
// three boxes for the components, and the old and the new colour side by
// side. Colours are 0xBBGGRR.
#pragma once

#include "windows/base/krmodal.h"

#include <cstdint>

class QComboBox;
class QFrame;
class QLineEdit;
class QSlider;
class TCommandHub;

// The plane: X and Y are two components, the track bar the third, by the
// arrangement (0 red-green, 1 blue-red, 2 green-blue).
class TColourPlane : public QWidget
{
    Q_OBJECT

public:
    explicit TColourPlane(QWidget* Parent = nullptr);
    uint32_t Colour() const { return FColour; }
    void SetColour(uint32_t Value);
    void SetAxis(int Value);
    int Axis() const { return FAxis; }
    // The components shown on X, Y and the track bar (0 red, 1 green, 2 blue).
    void AxisComponents(int& X, int& Y, int& Z) const;
    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void PickAt(const QPoint& At);

    uint32_t FColour = 0;
    int FAxis = 0;
};

class TColourPickForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TColourPickForm(QWidget* Parent = nullptr);

    void SetOldColour(uint32_t Value);
    uint32_t NewColour() const;
    void UpdateControls() override;

    // Shows the picker for Old: the colour chosen on OK, else Old.
    static uint32_t PickColour(uint32_t Old);

protected:
    void FormShow() override;

private:
    void SetComponent(int Tag, int Value);

    TColourPlane* ColourPanel = nullptr;
    QSlider* ColourTrackBar = nullptr;
    QSlider* Sliders[3] = {};
    QLineEdit* Boxes[3] = {};
    QFrame* OldColour = nullptr;
    QFrame* FNewColour = nullptr;
    QComboBox* AxisBox = nullptr;
    uint32_t FOld = 0;
    bool FUpdating = false;
};

// The hub's colour picker is this window from now on.
void RegisterColourPicker(TCommandHub& Hub);
