// placeholder
"";
