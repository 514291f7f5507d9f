// Observers by notification name; posting calls each observer of that
// name with the posted object (may be null), in order of registration.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // `observer` identifies the registration (not retained). A second
    // registration of the same observer and name is ignored.
    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;

private:
    NotificationCenter() = default;
    struct Observer {
        const void* owner;
        std::string name;
        Handler handler;
        bool removed;
    };
    std::vector<Observer> m_observers;
    int m_posting = 0;
};

}  // namespace engine
