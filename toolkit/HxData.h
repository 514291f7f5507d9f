// Base of the toolkit's readable data records: an identifier, a read from a
// DataInputStream and a factory for an empty record of the same kind.
#pragma once

#include "engine/base/Ref.h"

class DataInputStream;

class HxData : public engine::Ref {
public:
    HxData() = default;
    ~HxData() override = default;

    int getId() const { return m_Id; }
    void setId(int id) { m_Id = id; }
    // Reads an int32 into the identifier.
    void readId(DataInputStream* stream);

    virtual void read(DataInputStream* stream) = 0;
    // A new, empty record of the same kind (autoreleased); null here.
    virtual HxData* newData() { return nullptr; }

    // A string holding a decimal number, as strtod reads it.
    static float readFloatFrameString(DataInputStream* stream);

private:
    int m_Id = 0;
};
