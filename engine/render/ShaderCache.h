// The process-wide set of shader programs by key, with the engine's
// built-in programs:
//   "ShaderPositionTextureColor"          a_position, a_texCoord, a_color: texture x colour
//   "ShaderPositionColor"                 a_position, a_color
//   "ShaderPositionTexture"               a_position, a_texCoord
//   "ShaderPositionTextureUColor"         a_position, a_texCoord; texture x uniform "u_color"
//   "ShaderPositionTextureColorAlphaTest" as the first, discarding texels with alpha <= "u_alpha_value"
// Headless the programs exist as objects and compile nothing; they build
// at first use once a context exists, or at reloadDefaultShaders().
#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {

class ShaderProgram;

class ShaderCache {
public:
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionColor = "ShaderPositionColor";
    static constexpr const char* kPositionTexture = "ShaderPositionTexture";
    static constexpr const char* kPositionTextureUColor = "ShaderPositionTextureUColor";
    static constexpr const char* kPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
    // Uniform names of the built-ins that have extra uniforms.
    static constexpr const char* kUniformColor = "u_color";
    static constexpr const char* kUniformAlphaValue = "u_alpha_value";

    static ShaderCache* getInstance();
    // Drops every program (tests).
    static void destroyInstance();

    // Creates the built-in programs that are missing.
    void loadDefaultShaders();
    // After a context loss: rebuilds every program from its sources (the
    // built-ins and the ones added by key).
    void reloadDefaultShaders();

    // The program under `key`, or null. The built-ins are made on demand.
    ShaderProgram* getProgram(const std::string& key);
    // The same for a name the caller has as text (the k... names): no
    // string is made for a program already there, so drawing allocates
    // nothing.
    ShaderProgram* getProgram(const char* key);
    // Retains the program; replaces (and releases) an earlier one.
    void addProgram(ShaderProgram* program, const std::string& key);
    void removeProgram(const std::string& key);
    size_t count() const { return m_programs.size(); }

    // Colour interpolation costs a software rasteriser as much as the
    // texture fetch. For geometry whose every vertex has colour (r, g, b, a)
    // under the standard texture-colour program: a built-in that draws the
    // same pixels without the colour attribute (the plain texture program
    // for white, texel x 1.0 being the texel; the uniform-colour program,
    // its colour set and in use, otherwise). Null for any other program.
    ShaderProgram* oneColourProgram(ShaderProgram* program, float r, float g, float b, float a);

private:
    ShaderCache() = default;
    ~ShaderCache();
    ShaderProgram* makeBuiltin(const std::string& key) const;
    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> m_programs;
};

}  // namespace engine
