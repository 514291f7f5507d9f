// The modelview and projection stacks that the visit pushes node
// transforms onto and drawing nodes read their matrices from.
#pragma once

#include <vector>

#include "engine/base/Mat4.h"

namespace engine {

class MatrixStack {
public:
    static MatrixStack& modelView();
    static MatrixStack& projection();

    void push() { m_stack.push_back(m_stack.back()); }
    void pop()
    {
        if (m_stack.size() > 1) m_stack.pop_back();
    }
    void load(const Mat4& m) { m_stack.back() = m; }
    void loadIdentity() { m_stack.back() = Mat4(); }
    void multiply(const Mat4& m) { m_stack.back() = m_stack.back() * m; }
    const Mat4& top() const { return m_stack.back(); }
    size_t depth() const { return m_stack.size(); }
    void reset() { m_stack.assign(1, Mat4()); }

    // projection x modelview, what the shaders take as their MVP.
    static Mat4 currentMVP() { return projection().top() * modelView().top(); }

private:
    MatrixStack() : m_stack(1) {}
    std::vector<Mat4> m_stack;
};

}  // namespace engine
