// The script-engine platform's project configuration: where the main
// script is, whether a script debugger is waited for, the precompiled
// framework archive, and the key and signature of encrypted scripts.
// "$PROJDIR" in a path stands for the project directory (by default the
// file utilities' resource root). A host sets getInstance() before native
// init; the application delegate takes a copy when it is made.
#pragma once

#include <string>

class ProjectConfig {
public:
    static constexpr const char* kProjectDirPlaceholder = "$PROJDIR";
    static constexpr const char* kDefaultScriptFile = "$PROJDIR/scripts/main.lua";
    static constexpr const char* kDefaultPrecompiledFramework = "$PROJDIR/res/framework_precompiled.zip";
    static constexpr int kDebuggerNone = 0;

    // The configuration the next application delegate starts from.
    static ProjectConfig* getInstance();

    ProjectConfig();

    // "" uses the file utilities' resource root.
    void setProjectDir(const std::string& dir) { m_ProjectDir = dir; }
    std::string getProjectDir() const;

    void setScriptFile(const std::string& path) { m_ScriptFile = path; }
    const std::string& getScriptFile() const { return m_ScriptFile; }
    // The script file with the placeholder replaced.
    std::string getScriptFileRealPath() const;

    void setDebuggerType(int type) { m_DebuggerType = type; }
    int getDebuggerType() const { return m_DebuggerType; }

    void setLoadPrecompiledFramework(bool load) { m_LoadPrecompiledFramework = load; }
    bool isLoadPrecompiledFramework() const { return m_LoadPrecompiledFramework; }
    void setPrecompiledFrameworkPath(const std::string& path) { m_PrecompiledFrameworkPath = path; }
    std::string getPrecompiledFrameworkPath() const;

    // Encrypted scripts start with the signature and are XXTEA under the key.
    void setXXTEAKeyAndSign(const std::string& key, const std::string& sign);
    const std::string& getXXTEAKey() const { return m_XXTEAKey; }
    const std::string& getXXTEASign() const { return m_XXTEASign; }

    // Back to the platform defaults.
    void reset();

private:
    std::string resolve(const std::string& path) const;

    std::string m_ProjectDir;
    std::string m_ScriptFile;
    int m_DebuggerType = kDebuggerNone;
    bool m_LoadPrecompiledFramework = true;
    std::string m_PrecompiledFrameworkPath;
    std::string m_XXTEAKey;
    std::string m_XXTEASign;
};
