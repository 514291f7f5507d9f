/*
 * Holds the two shared stacks, each built on first use with one matrix.
 */
#include "engine/render/MatrixStack.h"

namespace engine {

MatrixStack& MatrixStack::modelView()
{
    static MatrixStack stack;
    return stack;
}

MatrixStack& MatrixStack::projection()
{
    static MatrixStack stack;
    return stack;
}

}  // namespace engine
