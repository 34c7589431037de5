#pragma once

// What an advert load asks the service for. The game always sends an empty request made by
// the builder; a real service may carry targeting options here.
class AdRequest {
public:
    class Builder {
    public:
        AdRequest Build() const { return AdRequest(); }
    };
};
