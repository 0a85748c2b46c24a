// The platform layer: desktop stand-ins for the phone's platform packages.
