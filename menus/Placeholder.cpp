// Holds the library together until its first real source lands.
namespace vex_menus_placeholder {}
