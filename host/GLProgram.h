// A small GL ES 2.0 shader program of the player's own window drawing.
#pragma once

#include <string>
#include <vector>

namespace host {

class GLProgram {
public:
    GLProgram() = default;
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;
    ~GLProgram() { release(); }

    // attributes[i] is bound to location i. False with a message.
    bool build(const char* vertexSource, const char* fragmentSource, const std::vector<const char*>& attributes,
               std::string& error);
    // Forgets the program; deletes it too while its context is current.
    void release(bool contextCurrent = true);
    bool isBuilt() const { return m_program != 0; }
    unsigned id() const { return m_program; }
    int uniform(const char* name) const;

private:
    unsigned m_program = 0;
};

}  // namespace host
