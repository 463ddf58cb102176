// One slot of the run records, built from its configuration row by the class factory:
// an integer (value type 0) or an integer list (value type 1).
#pragma once

struct RecordDataConfigElement {
    int ValueType = 0;
};

class RecordDataElement {
public:
    explicit RecordDataElement(const RecordDataConfigElement& element) : m_element(element) {}
    virtual ~RecordDataElement() = default;

protected:
    RecordDataConfigElement m_element;
};
