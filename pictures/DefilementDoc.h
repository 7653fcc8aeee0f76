#pragma once

// Doc mode scrolling: each click moves a tall picture up by a step, the last
// step puts its bottom at the bottom of what is seen, the next click goes
// back to the top. Heights in twips.
class DefilementDoc
{
public:
    DefilementDoc() = default;
    DefilementDoc(int hauteurDoc, int hauteurVisible);

    bool defilable() const { return m_hauteurDoc > m_hauteurVisible && m_hauteurVisible > 0; }
    // One step; nothing when the picture is not taller than what is seen.
    void cliquer();
    // Vertical drawing offset, 0 or negative.
    double decalage() const { return m_decalage; }
    bool fin() const { return m_fin; }
    int hauteurDoc() const { return m_hauteurDoc; }

private:
    int m_hauteurDoc = 0;
    int m_hauteurVisible = 0;
    double m_decalage = 0;
    bool m_fin = false;
};
