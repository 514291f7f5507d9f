// A GL program from a vertex and a fragment source. Attribute locations are
// bound before linking ("a_position" 0, "a_color" 1, "a_texCoord" 2) and the
// built-in uniforms "u_MVPMatrix" and "u_texture" are looked up after it.
//
// Sources are kept, so a program made while no GL context exists compiles
// at its first use() once one does, and reload() rebuilds it after a
// context loss. Compile and link errors go to the log.
//
// use() first draws any sprite quads still queued in SpriteBatcher, so a
// node that draws through its own program keeps the painter's order.
#pragma once

#include <string>

#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
public:
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";
    static constexpr const char* kUniformNameMVPMatrix = "u_MVPMatrix";
    static constexpr const char* kUniformNameTexture = "u_texture";

    // An empty program, to be filled by initWithSources + link.
    static ShaderProgram* create();
    // initWithSources + link + updateUniforms (compiles when GL is live).
    // Null (and a log line) when the sources fail to build.
    static ShaderProgram* createWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram() override;

    // Stores the sources and, when GL is live, compiles both shaders. False
    // when a shader fails to compile (logged). Headless: true, nothing built.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    // Binds the fixed attribute locations and links. Headless: true.
    bool link();
    // Looks up the built-in uniforms; sets "u_texture" to unit 0.
    void updateUniforms();

    // Makes the program current (building it first when needed).
    void use();
    // Sets "u_MVPMatrix" (skipped when it already holds this matrix).
    void setUniformMVP(const Mat4& mvp);
    // Sets "u_MVPMatrix" to MatrixStack::currentMVP().
    void setUniformsForBuiltins();

    int getUniformLocation(const char* name) const;
    int getAttribLocation(const char* name) const;
    // Setters for a program's own uniforms; the program must be in use.
    void setUniform1i(int location, int value);
    void setUniform1f(int location, float value);
    void setUniform4f(int location, float a, float b, float c, float d);
    void setUniformMatrix4(int location, const Mat4& m);

    // Deletes the GL objects and forgets the sources: back to empty.
    void reset();
    // Rebuilds from the kept sources; old GL names are forgotten, not
    // deleted (they died with the old context). False when it fails.
    bool reload();

    unsigned getProgram() const { return m_program; }
    bool isLinked() const { return m_linked; }
    bool hasSources() const { return !m_vertexSource.empty() && !m_fragmentSource.empty(); }
    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    int getUniformLocationMVP() const { return m_uniformMVP; }
    int getUniformLocationTexture() const { return m_uniformTexture; }

private:
    ShaderProgram() = default;
    bool compileShaders();
    bool build();
    void forgetGLObjects();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_program = 0;
    unsigned m_vertexShader = 0;
    unsigned m_fragmentShader = 0;
    bool m_linked = false;
    bool m_failed = false;
    int m_uniformMVP = -1;
    int m_uniformTexture = -1;
    bool m_mvpKnown = false;
    Mat4 m_lastMVP;
};

}  // namespace engine
