#pragma once

namespace Pellam {

// An upright rectangle, by its centre and its size.
class Rect2D {
public:
    Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void SetX(float x) { Change(m_X, x); }
    void SetY(float y) { Change(m_Y, y); }
    void SetWidth(float width) { Change(m_Width, width); }
    void SetHeight(float height) { Change(m_Height, height); }

    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    // The edges count as inside.
    bool IsInRect(float x, float y) const { return x >= m_MinX && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }

    // Works out the bounds, as every setter does.
    void UpdateValue() {
        m_MinX = m_X - m_Width * 0.5f;
        m_MaxX = m_X + m_Width * 0.5f;
        m_MinY = m_Y - m_Height * 0.5f;
        m_MaxY = m_Y + m_Height * 0.5f;
    }

private:
    void Change(float& field, float value) {
        field = value;
        UpdateValue();
    }

    float m_X, m_Y, m_Width, m_Height;
    float m_MinX, m_MinY, m_MaxX, m_MaxY;
};

}  // namespace Pellam
