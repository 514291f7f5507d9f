/*
 * Stores the newest reading pushed in through didAccelerate and hands it out on request. Every
 * getInstance call also checks the registration, so readings resume after the director loses its
 * delegate.
 */
#include "toolkit/HxAccelerateManager.h"

#include "engine/core/Director.h"

HxAccelerateManager* HxAccelerateManager::getInstance()
{
    static HxAccelerateManager* manager = new HxAccelerateManager();
    manager->ensureRegistered();
    return manager;
}

// Unconditionally: a delegate set before the manager existed would
// otherwise keep every reading from the hero's steering.
HxAccelerateManager::HxAccelerateManager() { engine::Director::getInstance()->setAccelerometerDelegate(this); }

HxAccelerateManager::~HxAccelerateManager()
{
    engine::Director* director = engine::Director::getInstance();
    // Clears the delegate only if it is still this object, so that another one's registration
    // survives.
    if (director->getAccelerometerDelegate() == this) director->setAccelerometerDelegate(nullptr);
}

void HxAccelerateManager::ensureRegistered()
{
    engine::Director* director = engine::Director::getInstance();
    // A delegate that is already set, even a different one, is left in place.
    if (!director->getAccelerometerDelegate()) director->setAccelerometerDelegate(this);
}

void HxAccelerateManager::didAccelerate(const engine::Acceleration& acceleration)
{
    m_X = acceleration.x;
    m_Y = acceleration.y;
    m_Z = acceleration.z;
}

void HxAccelerateManager::getAcceleration(engine::Acceleration* out) const
{
    // A null out is ignored.
    if (!out) return;
    out->x = m_X;
    out->y = m_Y;
    out->z = m_Z;
}
