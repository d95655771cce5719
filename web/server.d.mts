import type { Server } from 'node:http';

export function startServer(folder: string, port: number): Promise<Server>;
